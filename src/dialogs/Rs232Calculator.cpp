/*
 * Builds an RS232 command code from choices: a command row, a unit ID and up to three values,
 * shown as text in edRemoteCtrl. The constructor builds the command group, a parameter group whose
 * three value rows are stacks holding every picker from rs232::Pickers(), and three check-box
 * panels laid over rows 2 and 3. Every control is entered in m_controls so that handlers find
 * pickers by object name. cbTypeChange resets the pickers, picks what each row shows and replaces
 * the whole code text, while the other handlers rewrite one field of that text through
 * rs232::WriteField. The check boxes keep a 16-bit FChannelMask written to P2P3, and
 * FUpdatingChecks mutes their handler while code unchecks them.
 */
#include "dialogs/Rs232Calculator.h"

#include "dialogs/FormParts.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/FormPosition.h"
#include "platform/widgets/Image.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>

#include <algorithm>

using rs232::Field;

namespace {

// The fixed captions for one language; the constructor picks one set from its captions argument.
struct CaptionTexts
{
    const char* form;
    const char* command;
    const char* type;
    const char* id;
    const char* parameters;
    const char* value[3];
    const char* remote;
};

const CaptionTexts kEnglish = {"RS232 Remote Control Code", " Command ", "Type  : ", "   ID  : ", " Parameters ",
                             {"Value1 : ", "Value2 : ", "Value3 : "}, "Remote Control Code"};
const CaptionTexts kChinese = {"232通讯协议代码", " 命令 ", "类别  : ", "位址  : ", " 参数 ",
                             {"数值1 : ", "数值2 : ", "数值3 : "}, "通讯代码"};

// Places, in pixels of the form and of its group boxes.
constexpr int kFormWidth = 470;
constexpr int kFormHeight = 336;
constexpr int kListX = 84;
constexpr int kPickerWidth = 180;
constexpr int kRowHeight = 24;
// The y of each value row inside gbParameter; each row's label sits 2 px lower.
constexpr int kValueRowY[3] = {28, 68, 108};
// A panel covers value rows 2 and 3: four lines of four boxes.
constexpr QRect kPanelRect(kListX, 60, 352, 80);
// One check-box cell; AddBox places slot n at column n % 4 and line n / 4.
constexpr int kBoxColumn = 88;
constexpr int kBoxLine = 20;

using Handler = void (TRs232Calculator::*)();
struct PickerHandler
{
    const char* picker;
    Handler handler;
};

// Each name must match a picker made from rs232::Pickers(), because BuildParameterGroup uses the
// lookup result directly when it attaches the handler.
const PickerHandler kHandlers[] = {
    {"cb1FactoryUserSel", &TRs232Calculator::cb1FactoryUserSelChange},
    {"cb1InOutSel", &TRs232Calculator::cb1InOutSelChange},
    {"cb1InOutAuxSel", &TRs232Calculator::cb1InOutAuxSelChange},
    {"cb1InChannelSel", &TRs232Calculator::cb1InChannelSelChange},
    {"cb1OutChannelSel", &TRs232Calculator::cb1OutChannelSelChange},
    {"cb1AuxEffSel", &TRs232Calculator::cb1AuxEffSelChange},
    {"cb1AuxCameraMixEffSel", &TRs232Calculator::cb1AuxCameraMixEffSelChange},
    {"cb1GroupSel", &TRs232Calculator::cb1GroupSelChange},
    {"cb1GroupSelMatrix", &TRs232Calculator::cb1GroupSelMatrixChange},
    {"cb1GroupSelIn", &TRs232Calculator::cb1GroupSelInChange},
    {"cb2PresetSel", &TRs232Calculator::cb2PresetSelChange},
    {"cb2InChSel", &TRs232Calculator::cb2InChSelChange},
    {"cb2OutChSel", &TRs232Calculator::cb2OutChSelChange},
    {"cb2InChAuxEffSel", &TRs232Calculator::cb2InChAuxEffSelChange},
    {"cb2InChFbqSel", &TRs232Calculator::cb2InChFbqSelChange},
    {"cb2Volume", &TRs232Calculator::cb2VolumeChange},
    {"cb2Gain", &TRs232Calculator::cb2GainChange},
    {"cb2IncDecSel", &TRs232Calculator::cb2IncDecSelChange},
    {"cb2MuteSel", &TRs232Calculator::cb2MuteSelChange},
    {"cb2CameraMixEff", &TRs232Calculator::cb2CameraMixEffChange},
    {"cb2AuxCameraMixEffSel", &TRs232Calculator::cb2AuxCameraMixEffSelChange},
    {"cb3IncDecSel", &TRs232Calculator::cb3IncDecSelChange},
    {"cb3MuteSel", &TRs232Calculator::cb3MuteSelChange},
    {"cb3OnOffSel", &TRs232Calculator::cb3OnOffSelChange},
    {"cb3LevelSel", &TRs232Calculator::cb3LevelSelChange},
};

// A vertical gradient the size of the form; imLinkSelIn stretches it over the whole window.
QPixmap Backdrop()
{
    QPixmap picture(kFormWidth, kFormHeight);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, kFormHeight);
    shade.setColorAt(0, QColor(0xF4, 0xF6, 0xFA));
    shade.setColorAt(1, QColor(0xC8, 0xD2, 0xE0));
    painter.fillRect(picture.rect(), shade);
    return picture;
}

} // namespace

// The groups and panels must be built before their captions are set, because the labels and group
// boxes only exist after the Build calls.
TRs232Calculator::TRs232Calculator(rs232::Captions captions, const char* formName, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_captions(captions)
{
    const CaptionTexts& texts = captions == rs232::Captions::English ? kEnglish : kChinese;
    setObjectName(QLatin1String(formName));
    setWindowTitle(QString::fromUtf8(texts.form));
    setFixedSize(kFormWidth, kFormHeight);
    SetFormPosition(this, TPosition::poScreenCenter);

    // Created first so that every control made later is stacked above the backdrop.
    imLinkSelIn = new Image(this);
    imLinkSelIn->setObjectName(QStringLiteral("imLinkSelIn"));
    imLinkSelIn->setGeometry(rect());
    imLinkSelIn->SetStretch(true);
    imLinkSelIn->SetPictureMaker(Backdrop);
    Register(imLinkSelIn);

    BuildCommandGroup();
    BuildParameterGroup();
    BuildPanels();

    lbRemoteCtrl = formparts::Label(this, QStringLiteral("lbRemoteCtrl"), QRect(12, 270, 446, 18));
    lbRemoteCtrl->setAlignment(Qt::AlignCenter);
    edRemoteCtrl = new QLineEdit(this);
    edRemoteCtrl->setObjectName(QStringLiteral("edRemoteCtrl"));
    edRemoteCtrl->setGeometry(12, 290, 446, 34);
    edRemoteCtrl->setReadOnly(true);
    edRemoteCtrl->setAlignment(Qt::AlignCenter);
    edRemoteCtrl->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    QFont codeFont = edRemoteCtrl->font();
    codeFont.setBold(true);
    codeFont.setPixelSize(20);
    edRemoteCtrl->setFont(codeFont);
    QPalette codePalette = edRemoteCtrl->palette();
    codePalette.setColor(QPalette::Text, Qt::red);
    edRemoteCtrl->setPalette(codePalette);
    Register(lbRemoteCtrl);
    Register(edRemoteCtrl);

    // The captions come from the language table chosen on the first line of the constructor, not
    // from the host's language texts.
    gbCommand->setTitle(QString::fromUtf8(texts.command));
    lbType->setText(QString::fromUtf8(texts.type));
    lbId->setText(QString::fromUtf8(texts.id));
    gbParameter->setTitle(QString::fromUtf8(texts.parameters));
    lbValue1->setText(QString::fromUtf8(texts.value[0]));
    lbValue2->setText(QString::fromUtf8(texts.value[1]));
    lbValue3->setText(QString::fromUtf8(texts.value[2]));
    lbRemoteCtrl->setText(QString::fromUtf8(texts.remote));

    // Row 0 with ID 1: what a fresh calculator shows.
    cbId->SetItemIndex(0);
    cbType->SetItemIndex(0);
    // Fills the value pickers and the code text for row 0 and ID 1, so edRemoteCtrl holds a full
    // frame before any field handler rewrites part of it.
    cbTypeChange();
}

void TRs232Calculator::Register(QObject* control)
{
    // m_controls is the registry that Picker searches by name, so an unregistered picker cannot be
    // found by the handlers.
    m_controls.Add(control);
}

void TRs232Calculator::BuildCommandGroup()
{
    gbCommand = new QGroupBox(this);
    gbCommand->setObjectName(QStringLiteral("gbCommand"));
    gbCommand->setGeometry(12, 8, 446, 96);
    lbType = formparts::Label(gbCommand, QStringLiteral("lbType"), QRect(12, 28, 70, 20));
    lbId = formparts::Label(gbCommand, QStringLiteral("lbId"), QRect(12, 62, 70, 20));

    cbType = new DropDownList(gbCommand);
    cbType->setObjectName(QStringLiteral("cbType"));
    cbType->setGeometry(kListX, 26, 270, kRowHeight);
    cbType->setMaxVisibleItems(18);
    // One item per command row in table order, so cbType's item index is the index into
    // rs232::CommandRows() that cbTypeChange uses.
    for (const rs232::CommandRow& row : rs232::CommandRows())
        cbType->addItem(rs232::RowCaption(row, m_captions));
    cbType->OnChange = [this](QObject*) { cbTypeChange(); };

    cbId = new DropDownList(gbCommand);
    cbId->setObjectName(QStringLiteral("cbId"));
    cbId->setGeometry(kListX, 60, 80, kRowHeight);
    // Items "1" to "250": item index i stands for ID i + 1, which cbTypeChange and cbIdChange both
    // rely on.
    for (int id = 1; id <= 250; ++id)
        cbId->addItem(QString::number(id));
    cbId->OnChange = [this](QObject*) { cbIdChange(); };

    for (QObject* control : {static_cast<QObject*>(gbCommand), static_cast<QObject*>(lbType),
                             static_cast<QObject*>(lbId), static_cast<QObject*>(cbType), static_cast<QObject*>(cbId)})
        Register(control);
}

void TRs232Calculator::BuildParameterGroup()
{
    gbParameter = new QGroupBox(this);
    gbParameter->setObjectName(QStringLiteral("gbParameter"));
    gbParameter->setGeometry(12, 112, 446, 150);
    Register(gbParameter);
    // Pointers to the member fields, so the loop assigns lbValue1 to lbValue3 directly.
    QLabel** labels[3] = {&lbValue1, &lbValue2, &lbValue3};
    for (int r = 0; r < 3; ++r) {
        *labels[r] = formparts::Label(gbParameter, QStringLiteral("lbValue%1").arg(r + 1),
                                      QRect(12, kValueRowY[r] + 2, 70, 20));
        Register(*labels[r]);
        // Each value row is a stack that shows one picker at a time; switching rows means changing
        // the current widget, not hiding pickers.
        m_valueRows[std::size_t(r)] = new QStackedWidget(gbParameter);
        m_valueRows[std::size_t(r)]->setGeometry(kListX, kValueRowY[r], kPickerWidth, kRowHeight);
    }

    for (const rs232::Picker& def : rs232::Pickers()) {
        // Created without a parent; addWidget below hands it to its row's stack.
        auto* picker = new DropDownList;
        picker->setObjectName(QLatin1String(def.name));
        picker->addItems(rs232::PickerItems(def, m_captions));
        // Fixed and blank pickers are disabled and greyed, so only List pickers take input.
        if (def.kind != rs232::PickerKind::List) {
            // Shows a fixed value, or stands for an unused parameter.
            picker->setEnabled(false);
            picker->SetBackColor(colors::clSilver);
        }
        picker->setMaxVisibleItems(16);
        // valueRow counts from 1, so a picker with valueRow 2 goes into the middle stack.
        m_valueRows[std::size_t(def.valueRow - 1)]->addWidget(picker);
        Register(picker);
    }
    // The handlers are attached only after every picker exists, since each one is found by name in
    // the registry.
    for (const PickerHandler& entry : kHandlers) {
        const Handler handler = entry.handler;
        // The member pointer is captured by value and called on this form when the picker reports
        // a change.
        Picker(QLatin1String(entry.picker))->OnChange = [this, handler](QObject*) { (this->*handler)(); };
    }
}

// The Tag property carries the mask bit the box controls; for slot 6 the box lies at x 6 + 2 * 88
// = 182 and y 2 + 1 * 20 = 22, and is 82 x 18.
QCheckBox* TRs232Calculator::AddBox(QFrame* panel, const QString& name, const QString& caption, int tag, int slot)
{
    auto* box = new QCheckBox(caption, panel);
    box->setObjectName(name);
    box->setProperty("Tag", tag);
    box->setGeometry(6 + slot % 4 * kBoxColumn, 2 + slot / 4 * kBoxLine, kBoxColumn - 6, kBoxLine - 2);
    Register(box);
    return box;
}

void TRs232Calculator::BuildPanels()
{
    // All three panels share kPanelRect and start hidden; cbTypeChange and cb1GroupSelMatrixChange
    // decide which one shows.
    auto makePanel = [this](const QString& name) {
        auto* panel = new QFrame(gbParameter);
        panel->setObjectName(name);
        panel->setGeometry(kPanelRect);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true); // hides the pickers beneath
        panel->hide();
        Register(panel);
        return panel;
    };
    gbMatrix = makePanel(QStringLiteral("gbMatrix"));
    gbMatrixOut = makePanel(QStringLiteral("gbMatrixOut"));
    gbExtraMatrix = makePanel(QStringLiteral("gbExtraMatrix"));

    // Box i on both the inputs and the outputs panel controls bit i of the mask.
    for (int i = 0; i < 16; ++i) {
        QCheckBox* in = AddBox(gbMatrix, QStringLiteral("ckb2In%1").arg(i + 1), QStringLiteral("In%1").arg(i + 1), i, i);
        connect(in, &QCheckBox::toggled, this, GuardedSlot([this, in] { ckb2In1Click(in); }));
        // The outputs panel has Out1 to Out8 for i 0 to 7 and Dan1 to Dan8 after them, e.g. i 8
        // gives Dan1.
        const QString outCaption = i < 8 ? QStringLiteral("Out%1").arg(i + 1) : QStringLiteral("Dan%1").arg(i - 7);
        QCheckBox* out = AddBox(gbMatrixOut, QStringLiteral("ckb2Out%1").arg(i + 1), outCaption, i, i);
        connect(out, &QCheckBox::toggled, this, GuardedSlot([this, out] { ckb2In1Click(out); }));
    }
    // Where gbMatrix has In1-In8 the Dante panel keeps eight idle boxes.
    for (int i = 0; i < 8; ++i) {
        // Disabled, so ClearBoxes never touches these filler boxes and they never reach the mask
        // handler.
        AddBox(gbExtraMatrix, QStringLiteral("CheckBox%1").arg(i + 1), QString(), 0, i)->setEnabled(false);
        QCheckBox* dante =
            AddBox(gbExtraMatrix, QStringLiteral("ckb2In%1").arg(i + 17), QStringLiteral("Dan%1").arg(i + 1), i, i + 8);
        connect(dante, &QCheckBox::toggled, this, GuardedSlot([this, dante] { ckb2In17Click(dante); }));
    }
}

DropDownList* TRs232Calculator::Picker(const QString& name) const
{
    // Looks the name up in the form's registry; the helpers below treat a null result as an
    // unknown picker.
    return m_controls.Find<DropDownList>(name);
}

DropDownList* TRs232Calculator::ShownPicker(int valueRow) const
{
    // Only rows 1 to 3 exist; any other row gives null, as does a current widget that is not a
    // DropDownList.
    if (valueRow < 1 || valueRow > 3)
        return nullptr;
    return qobject_cast<DropDownList*>(m_valueRows[std::size_t(valueRow - 1)]->currentWidget());
}

// valueRow must be 1 to 3. A null name shows the row's blank picker, and a name that is not found
// leaves the row as it was.
void TRs232Calculator::ShowPicker(int valueRow, const char* name)
{
    DropDownList* picker = Picker(QLatin1String(name != nullptr ? name : rs232::BlankPicker(valueRow)));
    if (picker != nullptr)
        m_valueRows[std::size_t(valueRow - 1)]->setCurrentWidget(picker);
}

void TRs232Calculator::ResetPickers(std::initializer_list<const char*> names)
{
    // Unknown names are skipped; each picker found goes back to its first item.
    for (const char* name : names)
        if (DropDownList* picker = Picker(QLatin1String(name)))
            picker->SetItemIndex(0);
}

int TRs232Calculator::Index(const char* name) const
{
    const DropDownList* picker = Picker(QLatin1String(name));
    // No selection (a negative index) and a missing picker both count as item 0.
    return picker != nullptr ? std::max(picker->ItemIndex(), 0) : 0;
}

int TRs232Calculator::Row() const
{
    return cbType->ItemIndex();
}

void TRs232Calculator::WriteCode(Field field, int value)
{
    // Rewrites a single field in the text already shown, which must therefore hold a full frame.
    edRemoteCtrl->setText(rs232::WriteField(edRemoteCtrl->text(), field, value));
}

// Writes the picker's item index plus its offset into its own field, e.g. item 4 with offset 1
// writes 5; an unknown name writes nothing.
void TRs232Calculator::WritePicker(const char* name)
{
    const rs232::Picker* def = rs232::FindPicker(QLatin1String(name));
    if (def != nullptr)
        WriteCode(def->field, Index(name) + def->offset);
}

void TRs232Calculator::ClearBoxes(std::initializer_list<QFrame*> panels)
{
    // setChecked(false) emits toggled for each checked box; the flag makes ckb2In1Click return
    // early, so the caller's own mask reset stays in force.
    FUpdatingChecks = true;
    for (QFrame* panel : panels)
        for (QCheckBox* box : panel->findChildren<QCheckBox*>())
            if (box->isEnabled())
                box->setChecked(false);
    FUpdatingChecks = false;
}

void TRs232Calculator::cbTypeChange()
{
    const int rowIndex = Row();
    // A row outside the table leaves the pickers, panels and code text unchanged.
    if (rowIndex < 0 || rowIndex >= rs232::kRowCount)
        return;
    const rs232::CommandRow& row = rs232::CommandRows()[std::size_t(rowIndex)];

    for (const rs232::Picker& def : rs232::Pickers())
        Picker(QLatin1String(def.name))->SetItemIndex(def.kind == rs232::PickerKind::Blank ? -1 : 0);
    // Every panel is hidden first, so switching rows never leaves an earlier row's panel covering
    // the pickers.
    for (QFrame* panel : {gbMatrix, gbMatrixOut, gbExtraMatrix})
        panel->hide();

    // The new frame comes from the row's own code and default parameters plus the ID, not from the
    // picker indices.
    const QString code = rs232::FrameText(cbId->ItemIndex() + 1, row.code, row.params[0], row.params[1], row.params[2]);

    for (int r = 1; r <= 3; ++r)
        ShowPicker(r, row.pickers[std::size_t(r - 1)]);

    if (row.panel != rs232::MaskPanel::None) {
        // Rows with a mask show the inputs panel or the Dante panel; gbMatrixOut is only shown by
        // cb1GroupSelMatrixChange.
        QFrame* panel = row.panel == rs232::MaskPanel::Inputs ? gbMatrix : gbExtraMatrix;
        panel->show();
        panel->raise();
        // The mask is zeroed and the panel's boxes unchecked, so the boxes and the mask agree with
        // the P2P3 value of the new frame.
        FChannelMask = 0;
        ClearBoxes({panel});
    }
    // The whole code text is replaced last, after every picker and panel is set.
    edRemoteCtrl->setText(code);
}

void TRs232Calculator::cbIdChange()
{
    // Item index i writes ID i + 1, e.g. item 0 writes 1.
    WriteCode(Field::Id, cbId->ItemIndex() + 1);
}

void TRs232Calculator::cb1FactoryUserSelChange()
{
    // Index 0 shows cb2F00Sel; any other index shows cb2PresetSel, reset here to its first item.
    // P2 is cleared before P1 is set.
    ResetPickers({"cb2PresetSel"});
    const int index = Index("cb1FactoryUserSel");
    ShowPicker(2, index == 0 ? "cb2F00Sel" : "cb2PresetSel");
    WriteCode(Field::P2, 0);
    WriteCode(Field::P1, index);
}

void TRs232Calculator::cb1InOutSelChange()
{
    // Resets every row 2 and row 3 picker this selector may show, and clears P3, before choosing
    // the row 2 picker.
    ResetPickers({"cb2InChSel", "cb2OutChSel", "cb2Gain", "cb2IncDecSel", "cb2MuteSel", "cb3IncDecSel", "cb3MuteSel"});
    WriteCode(Field::P3, 0);
    const int index = Index("cb1InOutSel");
    // The sub-volume, sub-gain, sub-parameter and sub-mute rows each have their own row 2 picker;
    // all other rows pick input or output channels by the index.
    switch (Row()) {
    case rs232::kRowSubVolume:
        ShowPicker(2, "cb2Gain");
        break;
    case rs232::kRowSubGain:
        ShowPicker(2, "cb2IncDecSel");
        break;
    case rs232::kRowSubParameter:
        // No name shows row 2's blank picker.
        ShowPicker(2, nullptr);
        break;
    case rs232::kRowSubMute:
        ShowPicker(2, "cb2MuteSel");
        break;
    default:
        ShowPicker(2, index == 0 ? "cb2InChSel" : "cb2OutChSel");
        break;
    }
    WriteCode(Field::P2, 0);
    WriteCode(Field::P1, index);
}

void TRs232Calculator::cb1InOutAuxSelChange()
{
    ResetPickers({"cb2InChSel", "cb2OutChSel"});
    const int index = Index("cb1InOutAuxSel");
    // 0 shows input channels, 1 output channels, and any other index the blank picker.
    ShowPicker(2, index == 0 ? "cb2InChSel" : index == 1 ? "cb2OutChSel" : nullptr);
    WriteCode(Field::P2, 0);
    WriteCode(Field::P1, index);
}

void TRs232Calculator::cb1GroupSelMatrixChange()
{
    const int index = Index("cb1GroupSelMatrix");
    // Indices 0 to 3 use the inputs panel and higher ones the outputs panel, e.g. index 5 shows
    // gbMatrixOut.
    const bool inputs = index < 4;
    gbMatrix->setVisible(inputs);
    gbMatrixOut->setVisible(!inputs);
    (inputs ? gbMatrix : gbMatrixOut)->raise();
    WriteCode(Field::P1, index);
    // P2P3 is zeroed together with the mask and both panels' boxes, so the code, the mask and the
    // check boxes agree again.
    WriteCode(Field::P2P3, 0);
    FChannelMask = 0;
    ClearBoxes({gbMatrix, gbMatrixOut});
}

// The simple pickers write their own field and nothing else.
void TRs232Calculator::cb1InChannelSelChange() { WritePicker("cb1InChannelSel"); }
void TRs232Calculator::cb1OutChannelSelChange() { WritePicker("cb1OutChannelSel"); }
void TRs232Calculator::cb1AuxEffSelChange() { WritePicker("cb1AuxEffSel"); }
void TRs232Calculator::cb1AuxCameraMixEffSelChange() { WritePicker("cb1AuxCameraMixEffSel"); }
void TRs232Calculator::cb1GroupSelChange() { WritePicker("cb1GroupSel"); }
void TRs232Calculator::cb1GroupSelInChange() { WritePicker("cb1GroupSelIn"); }
void TRs232Calculator::cb2PresetSelChange() { WritePicker("cb2PresetSel"); }
void TRs232Calculator::cb2InChSelChange() { WritePicker("cb2InChSel"); }
void TRs232Calculator::cb2OutChSelChange() { WritePicker("cb2OutChSel"); }
void TRs232Calculator::cb2InChAuxEffSelChange() { WritePicker("cb2InChAuxEffSel"); }
void TRs232Calculator::cb2InChFbqSelChange() { WritePicker("cb2InChFbqSel"); }
void TRs232Calculator::cb2VolumeChange() { WritePicker("cb2Volume"); }
void TRs232Calculator::cb2GainChange() { WritePicker("cb2Gain"); }
void TRs232Calculator::cb2IncDecSelChange() { WritePicker("cb2IncDecSel"); }
void TRs232Calculator::cb2MuteSelChange() { WritePicker("cb2MuteSel"); }
void TRs232Calculator::cb2CameraMixEffChange() { WritePicker("cb2CameraMixEff"); }
void TRs232Calculator::cb2AuxCameraMixEffSelChange() { WritePicker("cb2AuxCameraMixEffSel"); }
void TRs232Calculator::cb3IncDecSelChange() { WritePicker("cb3IncDecSel"); }
void TRs232Calculator::cb3MuteSelChange() { WritePicker("cb3MuteSel"); }
void TRs232Calculator::cb3OnOffSelChange() { WritePicker("cb3OnOffSel"); }
void TRs232Calculator::cb3LevelSelChange() { WritePicker("cb3LevelSel"); }

// Ignored while ClearBoxes runs. The box's tag picks bit 0 to 15, and the whole mask is written to
// P2P3 at each click, e.g. In1 and In3 checked give 1 + 4 = 5.
void TRs232Calculator::ckb2In1Click(QObject* sender)
{
    if (FUpdatingChecks)
        return;
    const auto* box = qobject_cast<QCheckBox*>(sender);
    if (box == nullptr)
        return;
    const int bit = box->property("Tag").toInt();
    // A tag outside 0 to 15 changes nothing.
    if (bit < 0 || bit > 15)
        return;
    if (box->isChecked())
        FChannelMask |= 1 << bit;
    else
        FChannelMask &= ~(1 << bit);
    WriteCode(Field::P2P3, FChannelMask);
}

void TRs232Calculator::ckb2In17Click(QObject* sender)
{
    // Dante boxes carry tags 0 to 7, so they share the handler and set the same low eight bits.
    ckb2In1Click(sender);
}
