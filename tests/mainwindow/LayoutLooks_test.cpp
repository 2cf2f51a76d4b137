/*
 * Each test builds a fresh pagelayout::Pages and looks a control up in its registry by object
 * name. An ASSERT ends the test when the lookup returns null, so the checks after it never reach
 * through a missing control. Two tests also drive what they find. The band editor test sets one
 * row's bypass and calls Change to see that only that button's colour follows. The page strip test
 * measures each caption with the button's own font and checks it against the strip and against
 * every later button that could cover it.
 */
#include "PageLayoutFixture.h"

#include "controls/MyPEQAllpassBandPassStop.h"
#include "platform/TColor.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// How controls look as the window builds them, before any reply or handler
// touched them.
namespace {

TEST(LayoutLooks, AuxCompressorLedIsAYellowRectangleThatGoesOliveWhenOff)
{
    pagelayout::Pages pages;
    auto* led = pages.registry.Find<Led>(QStringLiteral("ilrCompLedAux"));
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->Shape(), Led::LedShape::Rectangle);
    EXPECT_EQ(led->ActiveColor(), colors::clYellow);
    EXPECT_EQ(led->InactiveColor(), colors::clOlive);
    // The LED is built switched off, so its inactive colour is the one on screen at start.
    EXPECT_FALSE(led->Active());
}

TEST(LayoutLooks, DspLoadIsCentredInItsLabel)
{
    pagelayout::Pages pages;
    auto* label = pages.registry.Find<Label>(QStringLiteral("lbDspMips"));
    ASSERT_NE(label, nullptr);
    // Masking splits the alignment into its horizontal and vertical bits, so each comparison
    // checks one axis whatever other flags are set.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    // A sample load caption is set, and its width as the label's font measures it must not exceed
    // the label's width.
    label->SetCaption(QStringLiteral("DSP:45.3%"));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->Caption()), label->width());
}

TEST(LayoutLooks, EveryBandEditorsBypassButtonIsSilverUntilItsBandIsBypassed)
{
    pagelayout::Pages pages;
    for (const char* name : {"peqPeqInA", "peqPeqOutA", "peqPeqAux", "peqPeqEff"}) {
        SCOPED_TRACE(name);
        auto* editor = pages.registry.Find<TMyPEQAllpassBandPassStop>(QLatin1String(name));
        ASSERT_NE(editor, nullptr);
        // This is an ASSERT because the loop below indexes rows up to ChannelNumber, and the later
        // checks use rows 1 and 2.
        ASSERT_EQ(editor->ChannelNumber(), 5);
        EXPECT_EQ(editor->EditBackColor(), colors::clWhite);
        EXPECT_EQ(editor->LabelColor(), colors::clBackground);
        for (int row = 0; row < editor->ChannelNumber(); ++row)
            EXPECT_EQ(editor->ByPassButton(row)->Color(), colors::clSilver) << "row " << row;
        editor->OnChange = [](QObject*) {};
        // Only row 2 is bypassed; row 1 staying silver shows the colour is kept per row, and
        // clearing the bypass brings silver back.
        editor->SetBypassValue(2, true);
        editor->Change();
        EXPECT_EQ(editor->ByPassButton(2)->Color(), PeqBandEditor::kBypassedColor);
        EXPECT_EQ(editor->ByPassButton(1)->Color(), colors::clSilver);
        editor->SetBypassValue(2, false);
        editor->Change();
        EXPECT_EQ(editor->ByPassButton(2)->Color(), colors::clSilver);
    }
}

// Every page button's caption, as its font measures it, lies in the part of
// the button that the buttons stacked above it and the strip leave showing.
TEST(LayoutLooks, EveryPageStripButtonShowsItsCaptionWhole)
{
    pagelayout::Pages pages;
    QWidget* strip = pages.W(QStringLiteral("plMenuSel"));
    ASSERT_NE(strip, nullptr);
    QList<BmpButton*> buttons;
    // Only direct children that are BmpButtons are kept, in the order children() lists them; the
    // strip's other children are skipped.
    for (QObject* child : strip->children())
        if (auto* b = qobject_cast<BmpButton*>(child))
            buttons.append(b);
    ASSERT_EQ(buttons.size(), 32);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        BmpButton* button = buttons[i];
        SCOPED_TRACE(button->objectName().toStdString());
        const QRect area = button->CaptionArea();
        const int textWidth = button->fontMetrics().horizontalAdvance(button->Caption());
        ASSERT_LE(textWidth, area.width());
        // The caption as drawn: centred in its area.
        QRect text(0, 0, textWidth, button->fontMetrics().height());
        // For example, a 40 by 14 caption in an area spanning x 0 to 99 and y 0 to 23 has its
        // centre moved to (49, 11), so it spans x 30 to 69 and y 5 to 18.
        text.moveCenter(area.center());
        // The button's pos is relative to its parent, the strip, so this puts the caption in strip
        // coordinates for the two checks below.
        const QRect inStrip = text.translated(button->pos());
        EXPECT_TRUE(strip->rect().contains(inStrip));
        // Only buttons after i are checked, because later siblings are painted above earlier ones
        // and so are the ones that could hide this caption.
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[j]->geometry().intersects(inStrip)) << "under " << buttons[j]->objectName().toStdString();
    }
}

} // namespace
