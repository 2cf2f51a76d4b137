/*
 * Checks that an Image given a picture maker does not call it until the first render, calls it
 * only once across renders, and that a later SetPicture installs a picture without running the
 * newer maker.
 */
#include "platform/widgets/Image.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QPixmap Red()
{
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    return picture;
}

TEST(Image, ADeferredPictureIsMadeOnceAtItsFirstDrawing)
{
    Image image;
    image.resize(4, 4);
    image.SetStretch(true);
    int made = 0;
    image.SetPictureMaker([&] {
        ++made;
        return Red();
    });
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(image.PictureMade());

    // Rendering twice shows the maker's result is kept, not rebuilt on each paint; with stretch
    // on, the 4x4 red pixmap covers the centre pixel of the 4x4 image.
    QImage drawn(image.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    image.render(&drawn);
    image.render(&drawn);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(image.PictureMade());
    EXPECT_EQ(drawn.pixelColor(2, 2), QColor(Qt::red));

    // A picture set outright replaces a maker that never ran.
    image.SetPictureMaker([&] {
        ++made;
        return QPixmap();
    });
    image.SetPicture(Red());
    EXPECT_FALSE(image.Picture().isNull());
    EXPECT_EQ(made, 1);
}

} // namespace
