/*
 * Builds a table of EQ bands in one of two modes chosen by the variant's legacy flag. Each row has
 * frequency, Q and gain boxes, spinners, a type list and a bypass control. Each spinner's position
 * holds the stored value, and its box shows that value as text. Leaving a box or pressing Enter
 * parses the text back into a position. Edits, clicks and most value setters end in Change, which
 * recolours bypass buttons and calls OnChange. Row controls carry their row number so the handlers
 * can find it. FNowIndex and FPrevIndex track the row marked as selected.
 */
#include "controls/PeqBandEditor.h"

#include "controls/PeqValueText.h"
#include "model/ValueGrids.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/PaletteColor.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ExitEdit.h"
#include "platform/widgets/ShapeFrame.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoxHeight = 21; // a one-line box at the editor's font
// Rows beyond the current count are moved to this y as well as hidden, which puts them outside the
// laid-out area.
constexpr int kHiddenTop = 10000;
// Key code compared with the key-down value to treat Enter like leaving the box.
constexpr int kEnterKey = 13;

} // namespace

// Row numbers cycle through these colours. Legacy mode uses the first ten as the label background;
// the other mode uses all 14 as the text colour.
const std::array<TColor, 14> PeqBandEditor::RowNumberColours = {
    colors::clRed,  colors::clYellow,  colors::clFuchsia, colors::clAqua,   colors::clLime,
    colors::clBlue, colors::clSkyBlue, colors::clPurple,  colors::clTeal,   colors::clMaroon,
    colors::clCream, colors::clOlive,  colors::clGray,    colors::clNavy};

PeqBandEditor::PeqBandEditor(const Variant& variant, QWidget* parent)
    : QGroupBox(parent), legacy_(variant.legacy), FChannelNumber(variant.rows)
{
    setTitle(QString());
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    FEqTypeString = variant.typeNames;
    // Each mode has its own bypass label. SetBypassString can replace it later.
    FBypassString = legacy_ ? QStringLiteral("ByPass") : QStringLiteral("   BYPASS   ");

    resize(variant.size);
    // Recording the first size makes RePaint skip until the size really changes, so the
    // constructor lays out once itself at the end.
    FLastWidth = variant.size.width();
    FLastHeight = variant.size.height();

    // Legacy mode has no Bypass title because its check boxes carry their own text.
    const QStringList titles = legacy_
        ? QStringList{"EQ", "Frequency", "Q", "Gain", "Type"}
        : QStringList{"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"};
    for (const QString& t : titles) {
        auto* label = new QLabel(t, this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop); // a row high; the text sits on top
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setPaletteColor(label, {QPalette::WindowText}, FLabelColor);
        // Legacy titles are always visible; in the other mode FTitleVisable decides.
        label->setVisible(legacy_ || FTitleVisable);
        FTitleLabel.push_back(label);
    }

    const auto n = static_cast<std::size_t>(variant.rows);
    FFrequencyEdit.resize(n);
    FGainEdit.resize(n);
    FQfactorEdit.resize(n);
    FNumberLabel.resize(n);
    FFrequencyUpDown.resize(n);
    // Frames, bypass buttons and check boxes start null because each mode creates only one kind.
    // Code that touches them either checks for null or runs only in the mode that has them.
    FFrequencyFrame.resize(n, nullptr);
    FGainUpDown.resize(n);
    FGainFrame.resize(n, nullptr);
    FQfactorUpDown.resize(n);
    FQfactorFrame.resize(n, nullptr);
    FPeqType.resize(n);
    FByPass.resize(n, nullptr);
    FByPassCheck.resize(n, nullptr);
    // FBypassState holds the bypass value only in button mode; legacy reads its check boxes
    // instead.
    FBypassState.assign(n, false);

    for (int r = 0; r < variant.rows; ++r) {
        auto* label = new QLabel(QString::number(r + 1), this);
        label->setAlignment(Qt::AlignCenter);
        if (legacy_) {
            label->setAutoFillBackground(true);
            setPaletteColor(label, {QPalette::Window}, RowNumberColours[static_cast<std::size_t>(r % 10)]);
        } else {
            QFont lf = label->font();
            lf.setPixelSize(16); // 12 pt
            label->setFont(lf);
            setPaletteColor(label, {QPalette::WindowText}, RowNumberColours[static_cast<std::size_t>(r % 14)]);
        }
        FNumberLabel[static_cast<std::size_t>(r)] = label;
    }
    // Rows come after the type names and bypass label are set, because createRow copies both into
    // its controls.
    for (int r = 0; r < variant.rows; ++r)
        createRow(r);

    // The first layout is called directly because RePaint would find the size unchanged.
    if (legacy_)
        layOutLegacy(FLastWidth, FLastHeight);
    else
        layOut(FLastWidth, FLastHeight);
}

PeqBandEditor::~PeqBandEditor()
{
    // Children outlive this part of the editor; none may call back into it.
    OnChange = nullptr;
    OnEditMouseDown = nullptr;
    OnPeqTypeMouseWheel = nullptr;
    for (std::size_t r = 0; r < FFrequencyEdit.size(); ++r) {
        FFrequencyEdit[r]->ClearHandlers();
        FQfactorEdit[r]->ClearHandlers();
        FGainEdit[r]->ClearHandlers();
        FFrequencyUpDown[r]->OnClick = nullptr;
        FQfactorUpDown[r]->OnClick = nullptr;
        FGainUpDown[r]->OnClick = nullptr;
        FPeqType[r]->OnChange = nullptr;
        FPeqType[r]->OnMouseWheel = nullptr;
        if (FByPass[r])
            FByPass[r]->OnClick = nullptr;
        // Check boxes report through a Qt signal rather than a callback, so they are disconnected
        // from the editor instead.
        if (FByPassCheck[r])
            FByPassCheck[r]->disconnect(this);
    }
}

// Creates row r's controls with r stored in each one, which every handler reads back to find its
// row.
void PeqBandEditor::createRow(int r)
{
    const auto i = static_cast<std::size_t>(r);
    auto makeEdit = [&](const QString& text) {
        auto* e = new ExitEdit(this);
        e->Tag = r;
        e->setAlignment(Qt::AlignCenter);
        e->SetMaxLength(7);
        e->setText(text);
        return e;
    };
    // Spinners are shown at once only in legacy mode; in the other mode, layOut shows them when
    // FUpdownVisable is set.
    auto makeUpDown = [&](int min, int max, int position) {
        auto* u = new UpDown(min, max, position, this);
        u->Tag = r;
        u->setVisible(legacy_);
        return u;
    };
    // Frames exist only outside legacy mode, start hidden and are shown together with their
    // spinner.
    auto makeFrame = [&]() -> ShapeFrame* {
        if (legacy_)
            return nullptr;
        auto* s = new ShapeFrame(this);
        s->SetPenColor(colors::clGradientActiveCaption);
        s->setVisible(false);
        s->lower(); // drawn beneath the boxes, as a graphic control
        return s;
    };
    // The gain range in spinner steps: 24 steps of 0.5 dB and 120 steps of 0.1 dB both reach 12 dB
    // on either side.
    const int gainRange = legacy_ ? 24 : 120;

    FFrequencyEdit[i] = makeEdit(QStringLiteral("1.00KHz"));
    FFrequencyUpDown[i] = makeUpDown(peqtext::kFreqPosMin, peqtext::kFreqPosMax, 0);
    FFrequencyFrame[i] = makeFrame();
    // Q starts at spinner position 20, and the box shows the Q of that position.
    FQfactorEdit[i] = makeEdit(peqtext::QText(qOfPosition(20)));
    FQfactorUpDown[i] = makeUpDown(peqtext::kQPosMin, peqtext::kQPosMax, 20);
    FQfactorFrame[i] = makeFrame();
    FGainEdit[i] = makeEdit(QStringLiteral("0dB"));
    FGainUpDown[i] = makeUpDown(-gainRange, gainRange, 0);
    FGainFrame[i] = makeFrame();

    FFrequencyEdit[i]->OnExit = [this](QObject* s) { FrequencyExit(s); };
    FFrequencyEdit[i]->OnKeyDown = [this](QObject* s, std::uint16_t& k, TShiftState m) { FrequencyKeyDown(s, k, m); };
    FQfactorEdit[i]->OnExit = [this](QObject* s) { QfactorExit(s); };
    FQfactorEdit[i]->OnKeyDown = [this](QObject* s, std::uint16_t& k, TShiftState m) { QfactorKeyDown(s, k, m); };
    FGainEdit[i]->OnExit = [this](QObject* s) { GainExit(s); };
    FGainEdit[i]->OnKeyDown = [this](QObject* s, std::uint16_t& k, TShiftState m) { GainKeyDown(s, k, m); };
    // Only the non-legacy mode reports mouse presses in the boxes, which select the row and reach
    // OnEditMouseDown.
    if (!legacy_) {
        for (ExitEdit* e : {FFrequencyEdit[i], FQfactorEdit[i], FGainEdit[i]})
            e->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState m, int x, int y) {
                EditMouseDown(s, b, m, x, y);
            };
    }
    FFrequencyUpDown[i]->OnClick = [this](QObject* s, UpDown::TUDBtnType b) { FrequencyUpDownClick(s, b); };
    FQfactorUpDown[i]->OnClick = [this](QObject* s, UpDown::TUDBtnType b) { QfactorUpDownClick(s, b); };
    FGainUpDown[i]->OnClick = [this](QObject* s, UpDown::TUDBtnType b) { GainUpDownClick(s, b); };

    auto* list = new DropDownList(this);
    list->Tag = r;
    list->SetItems(FEqTypeString);
    list->SetItemIndex(0);
    list->OnChange = [this](QObject* s) { PeqTypeChange(s); };
    // The wheel on a type list is only forwarded, and only outside legacy mode.
    if (!legacy_)
        list->OnMouseWheel = [this](QObject* s, TShiftState m, int d, QPoint p, bool& h) {
            PeqTypeMouseWheel(s, m, d, p, h);
        };
    FPeqType[i] = list;

    // In legacy mode the bypass control is a check box whose state is the value. Otherwise it is a
    // coloured button that toggles FBypassState.
    if (legacy_) {
        auto* check = new QCheckBox(FBypassString, this);
        // The check box has no Tag member, so the row goes into a dynamic property that
        // ByPassClick reads back.
        connect(check, &QCheckBox::clicked, this, GuardedSlot([this, check] { ByPassClick(check); }));
        check->setProperty("Tag", r);
        FByPassCheck[i] = check;
    } else {
        auto* button = new ColorButton(this);
        button->Tag = r;
        button->setText(FBypassString);
        button->OnClick = [this](QObject* s) { ByPassClick(s); };
        FByPass[i] = button;
    }
}

// Null in legacy mode, where no frames are made; a row outside the vector throws.
ShapeFrame* PeqBandEditor::FrequencyFrame(int row) const
{
    return FFrequencyFrame.at(static_cast<std::size_t>(row));
}

// Null in legacy mode, which uses check boxes instead.
ColorButton* PeqBandEditor::ByPassButton(int row) const
{
    return FByPass.at(static_cast<std::size_t>(row));
}

// Null outside legacy mode, which uses buttons instead.
QCheckBox* PeqBandEditor::ByPassCheck(int row) const
{
    return FByPassCheck.at(static_cast<std::size_t>(row));
}

// ---- layout -----------------------------------------------------------------

void PeqBandEditor::RePaint()
{
    // Lays out only when the size differs from the last layout, so the call from every paint costs
    // one comparison.
    const int w = width();
    const int h = height();
    if (w == FLastWidth && h == FLastHeight)
        return;
    FLastWidth = w;
    FLastHeight = h;
    if (legacy_)
        layOutLegacy(w, h);
    else
        layOut(w, h);
}

void PeqBandEditor::paintEvent(QPaintEvent* event)
{
    // Paint and resize both go through RePaint. Whichever comes first after a size change lays
    // out, and the other then finds nothing to do.
    QGroupBox::paintEvent(event);
    RePaint();
}

void PeqBandEditor::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    RePaint();
}

// The width splits into five columns: at width 490, c = (490 - 68) / 5 = 84. If the height is 420
// with no title and no top space, 50 rows give rowH = 404 / 50 = 8.
void PeqBandEditor::layOut(int width, int height)
{
    const int n = FChannelNumber;
    const int titleHeight = FTitleVisable ? 13 : 0;
    const int c = (width - 68) / 5;
    const int rowH = (height - FTopBottomSpace - titleHeight - 16) / n;
    // Row 0 may carry the selection mark; that is no normal colour.
    if (FFrequencyEdit[0]->FontColor() != kSelectedFontColor)
        FNormalFontColor = FFrequencyEdit[0]->FontColor();

    for (int i = 0; i < static_cast<int>(FTitleLabel.size()); ++i) {
        QLabel* label = FTitleLabel[static_cast<std::size_t>(i)];
        label->setVisible(FTitleVisable);
        // Title i sits over column i - 1 at 8i + (i - 1)c + 33. With c = 84, Frequency starts at
        // 41 and Q at 133, one pixel right of their boxes.
        if (i == 0)
            label->setGeometry(12, FTopBottomSpace, 20, rowH);
        else
            label->setGeometry(8 * i + (i - 1) * c + 33, FTopBottomSpace, c - 15, rowH);
    }

    const int x = 12 + 20; // right edge of row 0's number
    for (int r = 0; r < RowCapacity(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Rows past the current count are hidden and parked at kHiddenTop, so none of their
        // controls lies inside the editor.
        if (r >= n) {
            for (QWidget* w : std::initializer_list<QWidget*>{FNumberLabel[i], FFrequencyEdit[i], FQfactorEdit[i],
                                                              FGainEdit[i], FFrequencyUpDown[i], FQfactorUpDown[i],
                                                              FGainUpDown[i], FFrequencyFrame[i], FQfactorFrame[i],
                                                              FGainFrame[i], FPeqType[i], FByPass[i]}) {
                w->hide();
                w->move(w->x(), kHiddenTop);
            }
            continue;
        }
        // With no top space, no title and rowH 8, row 3 starts at 24 + 8 = 32.
        const int t = FTopBottomSpace + titleHeight + rowH * r + 8;
        FNumberLabel[i]->setText(QString::number(r + 1));
        FNumberLabel[i]->setGeometry(12, t, 20, 20);

        // Boxes give up 20 pixels to their spinner only while spinners are visible.
        const int boxWidth = FUpdownVisable ? c - 20 : c;
        const std::array<ExitEdit*, 3> boxes = {FFrequencyEdit[i], FQfactorEdit[i], FGainEdit[i]};
        const std::array<UpDown*, 3> spinners = {FFrequencyUpDown[i], FQfactorUpDown[i], FGainUpDown[i]};
        const std::array<ShapeFrame*, 3> frames = {FFrequencyFrame[i], FQfactorFrame[i], FGainFrame[i]};
        for (int k = 0; k < 3; ++k) {
            ExitEdit* box = boxes[static_cast<std::size_t>(k)];
            // Boxes step by c + 8: at c = 84 the frequency, Q and gain boxes start at 40, 132 and
            // 224.
            box->setGeometry(x + 8 + k * (c + 8), t - 1, boxWidth, kBoxHeight);
            UpDown* spinner = spinners[static_cast<std::size_t>(k)];
            // The spinner sits right of its box, and the 22-pixel frame encloses it with one pixel
            // on each side.
            spinner->setGeometry(box->x() + box->width(), box->y() + 1, 20, box->height() - 2);
            frames[static_cast<std::size_t>(k)]->setGeometry(spinner->x() - 1, box->y(), 22, box->height());
            // Spinners and frames are only shown here; SetUpdownVisable does the hiding.
            if (FUpdownVisable) {
                spinner->show();
                frames[static_cast<std::size_t>(k)]->show();
            }
        }
        // Selections survive a relayout: a resize must never turn bands into peaks.
        FPeqType[i]->SetItems(FEqTypeString);
        // The type list starts at x + 3c + 32, which is 316 at c = 84, and is never taller than a
        // box.
        FPeqType[i]->setGeometry(x + 3 * c + 32, t - 1, c + 8, std::min(rowH, kBoxHeight));
        fitTypeNames(r);
        FByPass[i]->setText(FBypassString);
        // The bypass button starts at x + 4c + 46, which is 414 at c = 84, and is 70 wide, ending
        // at 484 inside a 490-wide editor.
        FByPass[i]->setGeometry(x + 4 * c + 46, t - 1, c - 14, FGainEdit[i]->height());
    }
}

void PeqBandEditor::layOutLegacy(int width, int height)
{
    const int n = FChannelNumber;
    // At 490 by 220 with 15 rows, c = 406 / 5 = 81 and rowH = 175 / 16 = 10; the extra row in the
    // divisor is the title row.
    const int c = (width - 84) / 5;
    const int rowH = (height - 30 - n) / (n + 1);
    for (int i = 0; i < static_cast<int>(FTitleLabel.size()); ++i) {
        QLabel* label = FTitleLabel[static_cast<std::size_t>(i)];
        if (i == 0)
            label->setGeometry(8, 15, 20, rowH);
        else
            label->setGeometry(12 * i + (i - 1) * c + 33, 15, c, rowH);
    }
    // Up to four rows use a fixed 18-pixel label and spinner height; more rows tie both heights to
    // the row height.
    const int labelHeight = n <= 4 ? 18 : rowH - 2;
    const int spinHeight = n <= 4 ? 18 : rowH - 1;
    FNumberLabel[0]->adjustSize();
    // Columns start after the width of row 0's number label, so a wider font moves every column
    // right.
    const int x = 8 + FNumberLabel[0]->sizeHint().width();
    for (int r = 0; r < RowCapacity(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (r >= n) {
            for (QWidget* w : std::initializer_list<QWidget*>{FNumberLabel[i], FFrequencyEdit[i], FQfactorEdit[i],
                                                              FGainEdit[i], FFrequencyUpDown[i], FQfactorUpDown[i],
                                                              FGainUpDown[i], FPeqType[i], FByPassCheck[i]}) {
                w->hide();
                w->move(w->x(), kHiddenTop);
            }
            continue;
        }
        // The title row takes the first rowH, and rows then step by rowH + 2. With rowH 10, row 0
        // starts at 27 and row 1 at 39.
        const int t = (rowH + 2) * r + rowH + 17;
        FNumberLabel[i]->setGeometry(8, t, FNumberLabel[i]->sizeHint().width(), labelHeight);
        FFrequencyEdit[i]->setGeometry(x + 12, t, c, rowH);
        FQfactorEdit[i]->setGeometry(x + c + 24, t - 1, c, rowH);
        FGainEdit[i]->setGeometry(x + 2 * c + 36, t - 1, c, rowH);
        FPeqType[i]->setGeometry(x + 3 * c + 48, t - 1, c, rowH);
        fitTypeNames(r);
        FByPassCheck[i]->setGeometry(x + 4 * c + 60, t - 1, c, rowH);
        const std::array<std::pair<ExitEdit*, UpDown*>, 3> pairs = {
            std::pair{FFrequencyEdit[i], FFrequencyUpDown[i]}, std::pair{FQfactorEdit[i], FQfactorUpDown[i]},
            std::pair{FGainEdit[i], FGainUpDown[i]}};
        // Legacy spinners sit inside the right end of their box, 22 pixels in, instead of beside
        // it.
        for (const auto& [box, spinner] : pairs)
            spinner->setGeometry(box->x() + box->width() - 22, box->y() + 2, 20, spinHeight);
    }
}

// ---- properties -----------------------------------------------------------------

void PeqBandEditor::SetChannelNumber(int rows)
{
    if (rows == FChannelNumber)
        return;
    // The layout divides by the row count.
    FChannelNumber = std::clamp(rows, 1, RowCapacity());
    // Legacy mode only schedules a repaint; the other mode reports through Change.
    if (legacy_)
        update();
    else
        Change();
}

void PeqBandEditor::SetUpdownVisable(bool visible)
{
    if (visible == FUpdownVisable)
        return;
    // Only rows within the current count switch. Frames are null in legacy mode, hence the check.
    for (int r = 0; r < FChannelNumber; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (QWidget* w : std::initializer_list<QWidget*>{FFrequencyUpDown[i], FQfactorUpDown[i], FGainUpDown[i],
                                                          FFrequencyFrame[i], FQfactorFrame[i], FGainFrame[i]})
            if (w)
                w->setVisible(visible);
    }
    FUpdownVisable = visible;
    RePaint();
}

void PeqBandEditor::SetTitleVisable(bool visible)
{
    if (visible == FTitleVisable)
        return;
    // layOut also applies FTitleVisable to the titles and reserves 13 pixels for them when it is
    // set.
    for (QLabel* label : FTitleLabel)
        label->setVisible(visible);
    FTitleVisable = visible;
    RePaint();
}

void PeqBandEditor::SetLabelColor(TColor color)
{
    if (color == FLabelColor)
        return;
    for (QLabel* label : FTitleLabel)
        setPaletteColor(label, {QPalette::WindowText}, color);
    FLabelColor = color;
    RePaint();
}

void PeqBandEditor::SetEditBackColor(TColor color)
{
    if (color == FEditBackColor)
        return;
    // The background goes to the three boxes and the type list of the current rows.
    FEditBackColor = color;
    for (int r = 0; r < FChannelNumber; ++r) {
        const auto i = static_cast<std::size_t>(r);
        FFrequencyEdit[i]->SetBackColor(color);
        FQfactorEdit[i]->SetBackColor(color);
        FGainEdit[i]->SetBackColor(color);
        FPeqType[i]->SetBackColor(color);
    }
    RePaint();
}

void PeqBandEditor::SetBypassBackColor(TColor color)
{
    if (color == FBypassBackColor)
        return;
    // Bypassed rows also take this colour until the next Change paints them kBypassedColor.
    FBypassBackColor = color;
    for (int r = 0; r < FChannelNumber; ++r)
        if (FByPass[static_cast<std::size_t>(r)])
            FByPass[static_cast<std::size_t>(r)]->SetColor(color);
    RePaint();
}

void PeqBandEditor::SetEqTypeString(const QString& text, int index)
{
    // Indices outside the list are ignored. The lists see the new names only at the next layOut or
    // ChangeLanguage.
    if (index >= 0 && index < FEqTypeString.size())
        FEqTypeString[index] = text;
}

void PeqBandEditor::SetBypassString(const QString& text)
{
    // Only stored: buttons pick the text up at the next layOut or ChangeLanguage, while legacy
    // check boxes keep the text they were created with.
    FBypassString = text;
}

void PeqBandEditor::ChangeLanguage()
{
    // Pushes the stored type names and bypass text to the current rows' lists and buttons, without
    // a relayout.
    if (legacy_)
        return; // fixed names
    for (int r = 0; r < FChannelNumber; ++r) {
        const auto i = static_cast<std::size_t>(r);
        FPeqType[i]->SetItems(FEqTypeString);
        fitTypeNames(r);
        FByPass[i]->setText(FBypassString);
    }
}

// The list's width comes from the layout; a narrow editor (the Aux bus's)
// shows its longest names whole in a smaller font.
void PeqBandEditor::fitTypeNames(int row)
{
    // The base size is the editor's own pixel size, 12 as the constructor sets it unless the font
    // changes later.
    FPeqType[static_cast<std::size_t>(row)]->FitFontToItems(QFontInfo(font()).pixelSize());
}

// ---- selection --------------------------------------------------------------------

void PeqBandEditor::SetColor(int row, TColor color)
{
    // The older editor checked no row at all; the table still bounds it.
    const int limit = legacy_ ? RowCapacity() : FChannelNumber;
    // Rows out of range, such as -1, are ignored, so callers may pass an index that was never set.
    if (row < 0 || row >= limit)
        return;
    const auto i = static_cast<std::size_t>(row);
    FGainEdit[i]->SetFontColor(color);
    FQfactorEdit[i]->SetFontColor(color);
    FFrequencyEdit[i]->SetFontColor(color);
    // In legacy mode the check box text follows the mark as well.
    if (FByPassCheck[i])
        setPaletteColor(FByPassCheck[i], {QPalette::WindowText}, color);
}

void PeqBandEditor::SetNowIndex(int row)
{
    // -1 removes the mark from the current row but leaves FNowIndex as it was.
    if (row == -1) {
        SetColor(FNowIndex, FNormalFontColor);
    } else if (row != FNowIndex) {
        SetColor(FNowIndex, FNormalFontColor);
        FNowIndex = row;
        SetColor(FNowIndex, kSelectedFontColor);
    } else if (FNowIndex != FPrevIndex) {
        SetColor(FPrevIndex, FNormalFontColor);
        FPrevIndex = FNowIndex;
        SetColor(FNowIndex, kSelectedFontColor);
    }
}

void PeqBandEditor::makeCurrent(int row)
{
    // Outside legacy mode the old row is kept, so that SetNowIndex can unmark it later; legacy
    // only moves the current row.
    if (!legacy_)
        FPrevIndex = FNowIndex;
    FNowIndex = row;
}

void PeqBandEditor::finishRowEdit(int row)
{
    makeCurrent(row);
    Change();
}

void PeqBandEditor::finishSpinnerClick(UpDown* spinner)
{
    // Change fires before focus moves to the spinner. If that move makes a box run its exit,
    // Change fires a second time.
    finishRowEdit(spinner->Tag);
    // A focused box is left here and runs its exit on its present text.
    if (spinner->isVisible())
        spinner->setFocus(Qt::MouseFocusReason);
}

// ---- value interface ----------------------------------------------------------------

double PeqBandEditor::gainStep() const
{
    // dB per spinner step: position 25 is 12.5 dB in legacy mode and 2.5 dB otherwise.
    return legacy_ ? 0.5 : 0.1;
}

double PeqBandEditor::qOfPosition(int position) const
{
    const double q = grids::IndexToQ(position);
    // Legacy passes Q through float, which drops the extra double precision.
    return legacy_ ? static_cast<double>(static_cast<float>(q)) : q;
}

int PeqBandEditor::gainPosition(int row) const
{
    return FGainUpDown[static_cast<std::size_t>(row)]->Position();
}

void PeqBandEditor::showGainPosition(int row)
{
    // The box text is derived from the spinner position, never from earlier box text.
    FGainEdit[static_cast<std::size_t>(row)]->setText(peqtext::GainText(gainPosition(row) * gainStep()));
}

void PeqBandEditor::setFrequencyPosition(int row, int position)
{
    const auto i = static_cast<std::size_t>(row);
    // The text and FCurFrequency come from the position read back from the spinner rather than
    // from the argument, so they show what the spinner holds.
    FFrequencyUpDown[i]->SetPosition(position);
    const double hz = peqtext::FrequencyOfPosition(FFrequencyUpDown[i]->Position());
    FCurFrequency = legacy_ ? static_cast<double>(static_cast<float>(hz)) : hz;
    FFrequencyEdit[i]->setText(peqtext::FrequencyText(FCurFrequency));
}

double PeqBandEditor::GetFreqValue(int band) const
{
    if (!validRow(band))
        return 0.0;
    // Getters read spinner positions, not box text, so text being typed counts only once its exit
    // has run; rows out of range give zero or false.
    return peqtext::FrequencyOfPosition(FFrequencyUpDown[static_cast<std::size_t>(band)]->Position());
}

double PeqBandEditor::GetQValue(int band) const
{
    if (!validRow(band))
        return 0.0;
    return qOfPosition(FQfactorUpDown[static_cast<std::size_t>(band)]->Position());
}

double PeqBandEditor::GetGainValue(int band) const
{
    if (!validRow(band))
        return 0.0;
    return gainPosition(band) * gainStep();
}

int PeqBandEditor::GetTypeValue(int band) const
{
    if (!validRow(band))
        return 0;
    return FPeqType[static_cast<std::size_t>(band)]->ItemIndex();
}

bool PeqBandEditor::GetBypassValue(int band) const
{
    if (!validRow(band))
        return false;
    const auto i = static_cast<std::size_t>(band);
    return legacy_ ? FByPassCheck[i]->isChecked() : FBypassState[i];
}

void PeqBandEditor::SetFreqValue(int band, double freqHz)
{
    if (!validRow(band))
        return;
    // Legacy snaps a float through its own rule, and the other mode snaps the double; both then
    // set the row and fire Change.
    const int position = legacy_ ? peqtext::SnapFrequencyPositionLegacy(static_cast<float>(freqHz))
                                 : peqtext::SnapFrequencyPosition(freqHz);
    setFrequencyPosition(band, position);
    Change();
}

void PeqBandEditor::SetQValue(int band, double qIndex)
{
    if (!validRow(band))
        return;
    if (legacy_)
        qIndex = static_cast<float>(qIndex);
    const auto i = static_cast<std::size_t>(band);
    // The box then shows the Q of the spinner's resulting position, and only the non-legacy mode
    // fires Change here.
    FQfactorUpDown[i]->SetPosition(peqtext::QPositionOfIndex(qIndex));
    FQfactorEdit[i]->setText(peqtext::QText(qOfPosition(FQfactorUpDown[i]->Position())));
    if (!legacy_)
        Change();
}

void PeqBandEditor::SetGainValue(int band, double gainDb)
{
    if (!validRow(band))
        return;
    if (legacy_)
        gainDb = static_cast<float>(gainDb);
    const auto i = static_cast<std::size_t>(band);
    FGainUpDown[i]->SetPosition(peqtext::TruncGainPosition(gainDb, 1.0 / gainStep()));
    // The box shows gainDb as given rather than the position's value, so its text can differ from
    // what GetGainValue returns.
    FGainEdit[i]->setText(peqtext::GainText(gainDb));
    Change();
}

void PeqBandEditor::SetTypeValue(int band, int type)
{
    if (!validRow(band))
        return;
    FPeqType[static_cast<std::size_t>(band)]->SetItemIndex(std::clamp(type, 0, TypeCount() - 1));
    Change();
}

void PeqBandEditor::SetBypassValue(int band, bool bypass)
{
    if (!validRow(band))
        return;
    const auto i = static_cast<std::size_t>(band);
    if (legacy_)
        FByPassCheck[i]->setChecked(bypass);
    else
        FBypassState[i] = bypass;
    Change();
}

void PeqBandEditor::SetEqParamValue(int band, double freqHz, double qIndex, double gainDb, int type, bool bypass)
{
    // Writes all five values and fires Change once, where the single setters would fire it up to
    // five times.
    if (!validRow(band))
        return;
    const auto i = static_cast<std::size_t>(band);
    setFrequencyPosition(band, peqtext::SnapFrequencyPosition(freqHz));
    FGainUpDown[i]->SetPosition(peqtext::SnapGainPosition(gainDb));
    FGainEdit[i]->setText(peqtext::GainText(gainDb));
    FPeqType[i]->SetItemIndex(std::clamp(type, 0, TypeCount() - 1));
    FBypassState[i] = bypass;
    FQfactorUpDown[i]->SetPosition(peqtext::QPositionOfIndex(qIndex));
    FQfactorEdit[i]->setText(peqtext::QText(qOfPosition(FQfactorUpDown[i]->Position())));
    Change();
}

void PeqBandEditor::Change()
{
    // Without a listener nothing happens, not even the bypass recolouring.
    if (!OnChange)
        return;
    if (!legacy_) {
        // Each current row's button is set to kBypassedColor or the back colour before OnChange
        // runs, so the listener sees the settled colours.
        for (int r = 0; r < FChannelNumber; ++r) {
            const auto i = static_cast<std::size_t>(r);
            FByPass[i]->SetColor(FBypassState[i] ? kBypassedColor : FBypassBackColor);
        }
    }
    OnChange(this);
}

// ---- row handlers -------------------------------------------------------------------

void PeqBandEditor::FrequencyExit(QObject* sender)
{
    auto* box = static_cast<ExitEdit*>(sender);
    const int row = box->Tag;
    UpDown* spinner = FFrequencyUpDown[static_cast<std::size_t>(row)];
    // On success, the index from PeqFrequencyToIndex moves the spinner and the box shows that
    // index's grid frequency. On failure, the box reverts to the spinner's frequency and gets an
    // End key.
    if (const auto typed = peqtext::ParseFrequencyText(box->text(), legacy_)) {
        const int index = peqtext::PeqFrequencyToIndex(typed->value, typed->inKHz);
        // Spinner positions run 170 below these indices: index 200 becomes position 30.
        spinner->SetPosition(index - 170);
        box->setText(peqtext::FrequencyText(grids::IndexToFrequency(index)));
    } else {
        box->setText(peqtext::FrequencyText(peqtext::FrequencyOfPosition(spinner->Position())));
        box->SendEndKey();
    }
    // Either way, the row becomes current and Change fires.
    finishRowEdit(row);
}

void PeqBandEditor::FrequencyKeyDown(QObject* sender, std::uint16_t& key, TShiftState)
{
    // Enter commits through the same path as leaving the box, without moving focus.
    if (key == kEnterKey)
        FrequencyExit(sender);
}

void PeqBandEditor::FrequencyUpDownClick(QObject* sender, UpDown::TUDBtnType)
{
    auto* spinner = static_cast<UpDown*>(sender);
    const int row = spinner->Tag;
    const double hz = peqtext::FrequencyOfPosition(spinner->Position());
    // FCurFrequency records the last frequency shown by a spinner click or a frequency set.
    FCurFrequency = legacy_ ? static_cast<double>(static_cast<float>(hz)) : hz;
    FFrequencyEdit[static_cast<std::size_t>(row)]->setText(peqtext::FrequencyText(FCurFrequency));
    finishSpinnerClick(spinner);
}

void PeqBandEditor::QfactorExit(QObject* sender)
{
    auto* box = static_cast<ExitEdit*>(sender);
    const int row = box->Tag;
    UpDown* spinner = FQfactorUpDown[static_cast<std::size_t>(row)];
    if (auto typed = peqtext::ParseQText(box->text(), legacy_)) {
        double q = *typed;
        // Outside legacy mode, typed Q is limited to 0.4 through 128 before conversion, so a typed
        // 200 becomes 128.
        if (legacy_) {
            q = std::clamp(q, 1e-6, 1e6); // keeps the logarithm finite; the spinner bounds the index
        } else if (q > 128.0) {
            q = 128.0;
        } else if (q <= 0.4) {
            q = 0.4;
        }
        // The grid index is clamped to the spinner range, and the box is rewritten with the Q of
        // the resulting position instead of the typed text.
        spinner->SetPosition(std::clamp(grids::QToIndex(q), peqtext::kQPosMin, peqtext::kQPosMax));
        box->setText(peqtext::QText(qOfPosition(spinner->Position())));
    } else {
        box->setText(peqtext::QText(qOfPosition(spinner->Position())));
        box->SendEndKey();
    }
    finishRowEdit(row);
}

void PeqBandEditor::QfactorKeyDown(QObject* sender, std::uint16_t& key, TShiftState)
{
    if (key == kEnterKey)
        QfactorExit(sender);
}

void PeqBandEditor::QfactorUpDownClick(QObject* sender, UpDown::TUDBtnType)
{
    auto* spinner = static_cast<UpDown*>(sender);
    const int row = spinner->Tag;
    FQfactorEdit[static_cast<std::size_t>(row)]->setText(peqtext::QText(qOfPosition(spinner->Position())));
    finishSpinnerClick(spinner);
}

void PeqBandEditor::GainExit(QObject* sender)
{
    auto* box = static_cast<ExitEdit*>(sender);
    const int row = box->Tag;
    // Each mode parses gain text its own way, and the result is already a spinner position.
    const auto typed = legacy_ ? peqtext::ParseGainTextLegacy(box->text()) : peqtext::ParseGainText(box->text());
    if (typed) {
        FGainUpDown[static_cast<std::size_t>(row)]->SetPosition(*typed);
        // Rewriting the box from the position replaces the typed text with its value on the step
        // grid.
        showGainPosition(row);
    } else {
        showGainPosition(row);
        box->SendEndKey();
    }
    finishRowEdit(row);
}

void PeqBandEditor::GainKeyDown(QObject* sender, std::uint16_t& key, TShiftState)
{
    if (key == kEnterKey)
        GainExit(sender);
}

void PeqBandEditor::GainUpDownClick(QObject* sender, UpDown::TUDBtnType)
{
    auto* spinner = static_cast<UpDown*>(sender);
    const int row = spinner->Tag;
    const double gain = spinner->Position() * gainStep();
    // FCurGain records the last gain shown by a spinner click.
    FCurGain = legacy_ ? static_cast<double>(static_cast<float>(gain)) : gain;
    FGainEdit[static_cast<std::size_t>(row)]->setText(peqtext::GainText(FCurGain));
    finishSpinnerClick(spinner);
}

void PeqBandEditor::PeqTypeChange(QObject* sender)
{
    // A type change makes its row current before Change reports it.
    makeCurrent(static_cast<DropDownList*>(sender)->Tag);
    Change();
}

void PeqBandEditor::PeqTypeMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, QPoint mousePos,
                                      bool& handled)
{
    // Only forwards the wheel; the editor itself does nothing with it.
    if (OnPeqTypeMouseWheel)
        OnPeqTypeMouseWheel(sender, shift, wheelDelta, mousePos, handled);
}

void PeqBandEditor::ByPassClick(QObject* sender)
{
    // Legacy reads the row from the check box property and changes no state, because the check box
    // holds the value.
    if (legacy_) {
        makeCurrent(sender->property("Tag").toInt());
        Change();
        return;
    }
    auto* button = static_cast<ColorButton*>(sender);
    const int row = button->Tag;
    const auto i = static_cast<std::size_t>(row);
    makeCurrent(row);
    // Button mode flips FBypassState and recolours this button at once; Change then recolours
    // every row again.
    FBypassState[i] = !FBypassState[i];
    button->SetColor(FBypassState[i] ? kBypassedColor : FBypassBackColor);
    Change();
}

void PeqBandEditor::EditMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)
{
    // Selects the row without firing Change. The listener receives the editor as sender, not the
    // box.
    makeCurrent(static_cast<ExitEdit*>(sender)->Tag);
    if (OnEditMouseDown)
        OnEditMouseDown(this, button, shift, x, y);
}
