/*
 * Checks the RS232 code calculator in its English and Chinese forms by picking list items and
 * clicking boxes as a user would, then reading the code field after each step. As the row test
 * builds it, each code is a nine-byte frame in hex: 7B7D, the unit ID, the command code of the
 * chosen row, three parameter bytes, then 7D7B. A Calculator owns a fake host and one shown form.
 * Choose and Run drive the form through its child widgets found by object name, and Shown reports
 * which picker a value row displays. Each Case runs on a fresh Calculator, so no pick carries over
 * from one case to the next.
 */
#include "FakeDialogHost.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "platform/widgets/DropDownList.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One thing the user does, and the code it must show after it (empty: not
// checked at this step).
struct Step
{
    // Pick selects an item by its text in the named list, while Click toggles the named check box.
    enum Kind { Pick, Click } kind;
    const char* control;
    const char* item; // Pick: the item's text
    // The code expected after the step. An empty string means the code is not checked at this
    // step.
    const char* code;
};

Step Pick(const char* list, const char* item, const char* code = "")
{
    return {Step::Pick, list, item, code};
}

Step Click(const char* box, const char* code = "")
{
    // Click steps leave item null, and Run reads item only for Pick steps.
    return {Step::Click, box, nullptr, code};
}

struct Case
{
    const char* name;
    std::vector<Step> steps;
};

struct Calculator
{
    FakeDialogHost host;
    // The form is held through the shared TRs232Calculator base, so both language forms run
    // through the same calls.
    std::unique_ptr<TRs232Calculator> form;

    explicit Calculator(bool english = true)
    {
        if (english)
            form = std::make_unique<TfmRs232CmdEnglish>(host);
        else
            form = std::make_unique<TfmRs232Cmd>(host);
        // The form is shown at once so that visibility checks and mouse clicks in the tests act on
        // a displayed window.
        form->show();
    }

    QString Code() const { return form->edRemoteCtrl->text(); }

    DropDownList* List(const char* name) const
    {
        // A widget missing under that name fails the test with the name but still returns null.
        // Callers check for null with ASSERT_NE before using it.
        auto* list = form->Find<DropDownList>(QLatin1String(name));
        EXPECT_NE(list, nullptr) << name;
        return list;
    }

    QCheckBox* Box(const char* name) const
    {
        auto* box = form->Find<QCheckBox>(QLatin1String(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    // As the user picks it: the list's own selection, which runs its handler.
    void Choose(const char* list, const QString& item)
    {
        DropDownList* picker = List(list);
        ASSERT_NE(picker, nullptr);
        // findText matches exactly. An absent item or a greyed list stops the step with a message
        // rather than picking something else.
        const int index = picker->findText(item);
        ASSERT_GE(index, 0) << list << " has no item " << item.toStdString();
        ASSERT_TRUE(picker->isEnabled()) << list;
        picker->setCurrentIndex(index);
    }

    void Run(const Step& step)
    {
        if (step.kind == Step::Pick) {
            Choose(step.control, QString::fromUtf8(step.item));
        } else {
            QCheckBox* box = Box(step.control);
            ASSERT_NE(box, nullptr);
            // A user cannot click a hidden box, so the step fails unless the box is visible within
            // the form, that is, unless its panel is shown.
            ASSERT_TRUE(box->isVisibleTo(form.get())) << step.control;
            // The click lands 6 pixels from the box's left edge, halfway down, inside the widget,
            // so it goes through the same mouse handling a user's click does.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
    }

    QString Shown(int valueRow) const
    {
        // Returns an empty string when no picker is shown for that row.
        const DropDownList* picker = form->ShownPicker(valueRow);
        return picker != nullptr ? picker->objectName() : QString();
    }
};

} // namespace

TEST(Rs232Cmd, FreshCalculatorShowsTheFirstRowForUnitOne)
{
    for (bool english : {true, false}) {
        Calculator calc(english);
        // Row 0 with unit 1: ID byte 01, command 40 and three zero parameters.
        EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01400000007D7B"));
        EXPECT_EQ(calc.form->cbType->currentIndex(), 0);
        EXPECT_EQ(calc.form->cbId->currentText(), QStringLiteral("1"));
        EXPECT_EQ(calc.Shown(1), QStringLiteral("cb1FactoryUserSel"));
        EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2F00Sel"));
        EXPECT_EQ(calc.Shown(3), QStringLiteral("cb3NullSel"));
        for (QFrame* panel : {calc.form->gbMatrix, calc.form->gbMatrixOut, calc.form->gbExtraMatrix})
            EXPECT_FALSE(panel->isVisibleTo(calc.form.get()));
        EXPECT_EQ(calc.form->ChannelMask(), 0);
        EXPECT_TRUE(calc.form->edRemoteCtrl->isReadOnly());
        // The code field cannot be edited or reached with Tab.
        EXPECT_FALSE(calc.form->edRemoteCtrl->focusPolicy() & Qt::TabFocus);
    }
}

TEST(Rs232Cmd, EveryRowStartsWithItsCommandAndFirstItemParameters)
{
    // Written from the command list: codes by row and the rows whose first
    // items are not all zero.
    std::vector<int> codes;
    // Rows 0 to 15 use 40 to 4F and rows 16 to 24 use 51 to 59. The last ten rows skip codes, so
    // row 25 is 5B and row 34 is 6A.
    for (int c = 0x40; c <= 0x4F; ++c)
        codes.push_back(c);
    for (int c = 0x51; c <= 0x59; ++c)
        codes.push_back(c);
    for (int c : {0x5B, 0x5C, 0x5E, 0x61, 0x63, 0x66, 0x67, 0x68, 0x69, 0x6A})
        codes.push_back(c);
    ASSERT_EQ(codes.size(), 35u);
    // Rows 16, 17, 18, 23, 24 and 26 open with 02 as the first parameter, and rows 20 and 25 with
    // 02 then 01. Every other row opens with three zeros.
    auto params = [](int row) -> const char* {
        switch (row) {
        case 16: case 17: case 18: case 23: case 24: case 26:
            return "020000";
        case 20: case 25:
            return "020100";
        default:
            return "000000";
        }
    };

    Calculator calc;
    // ID 37 is sent as 25 in hex, the ID byte of each expected frame.
    calc.Choose("cbId", QStringLiteral("37"));
    for (int row = 0; row < 35; ++row) {
        // Setting the row by index also rebuilds the code, and the chosen ID 37 stays in it.
        calc.form->cbType->setCurrentIndex(row);
        EXPECT_EQ(calc.Code(), QString::asprintf("7B7D25%02X%s7D7B", codes[std::size_t(row)], params(row)))
            << "row " << row;
    }
}

TEST(Rs232Cmd, PicksAndBoxesMakeTheirCodes)
{
    // Worked frames from these cases: ID 250 is FA. Volume +12.0dB is item 400, sent as 0190, and
    // -20.0dB is item 80, sent as 0050. Input Dante8 is channel 17 hex (16 inputs, then Dante1 at
    // 10), and output Dante8 is 0F. Effect comes after 16 inputs, 8 Dante and Aux, so it is 19.
    // Group Output2 follows four input groups, so it is 05. Boxes fill the last two bytes as a
    // mask: In1 is 0001 and In16 is 8000, together 8001.
    const Case cases[] = {
        {"unit ID kept by the row, row kept by the ID",
         {Pick("cbId", "250", "7B7DFA400000007D7B"), Pick("cbType", "Gain Control", "7B7DFA410000007D7B"),
          Pick("cb1InOutSel", "Output", "7B7DFA410100007D7B"), Pick("cb2OutChSel", "Dante8", "7B7DFA41010F007D7B"),
          Pick("cbId", "1", "7B7D0141010F007D7B")}},
        {"input volume",
         {Pick("cbType", "Input Volume Control"), Pick("cb1InChannelSel", "Input1"),
          Pick("cb2Volume", "+12.0dB", "7B7D01440001907D7B"), Pick("cb1InChannelSel", "Dante8"),
          Pick("cb2Volume", "-20.0dB", "7B7D01441700507D7B"), Pick("cb2Volume", "+0.0dB", "7B7D01441701187D7B")}},
        {"matrix cross-point",
         {Pick("cbType", "Matrix Control"), Pick("cb1OutChannelSel", "Output1"), Pick("cb2InChAuxEffSel", "Effect"),
          Pick("cb3OnOffSel", "On", "7B7D014E0019017D7B")}},
        {"effect gain step",
         {Pick("cbType", "Aux/Effect Gain Control", "7B7D01510200007D7B"), Pick("cb1AuxEffSel", "Effect"),
          Pick("cb3IncDecSel", "Decrease", "7B7D01510300017D7B")}},
        {"automix on",
         {Pick("cbType", "Aux/Effect On Off Control", "7B7D01550201007D7B"), Pick("cb2CameraMixEff", "AutoMix"),
          Pick("cb3OnOffSel", "On", "7B7D01550202017D7B")}},
        {"camera inputs",
         {Pick("cbType", "Aux/Effect Ch Select Control"), Pick("cb1AuxCameraMixEffSel", "Camera"),
          Click("ckb2In1"), Click("ckb2In16", "7B7D01560180017D7B"), Click("ckb2In16", "7B7D01560100017D7B")}},
        {"output group, then an input group",
         {Pick("cbType", "Group Matrix Control"), Pick("cb1GroupSelMatrix", "Group Output2"), Click("ckb2Out1"),
          Click("ckb2Out16", "7B7D01690580017D7B"), Pick("cb1GroupSelMatrix", "Group Input2", "7B7D01690100007D7B"),
          Click("ckb2In2", "7B7D01690100027D7B")}},
        {"Dante input group",
         {Pick("cbType", "Group High Matrix Control"), Pick("cb1GroupSelIn", "Group Input3"), Click("ckb2In17"),
          Click("ckb2In19", "7B7D016A0200057D7B"), Pick("cb1GroupSelIn", "Group Input1", "7B7D016A0000057D7B"),
          Click("ckb2In24", "7B7D016A0000857D7B")}},
        {"user preset",
         {Pick("cbType", "Load Preset Control"), Pick("cb1FactoryUserSel", "User", "7B7D01430100007D7B"),
          Pick("cb2PresetSel", "U20", "7B7D01430113007D7B"), Pick("cb1FactoryUserSel", "Factory", "7B7D01430000007D7B")}},
        {"levels and groups",
         {Pick("cbType", "Get Now Level "), Pick("cb1InOutAuxSel", "Effect", "7B7D014D0300007D7B"),
          Pick("cbType", "In FBQ Control"), Pick("cb2InChFbqSel", "Input16"), Pick("cb3LevelSel", "Level4", "7B7D0157000F047D7B"),
          Pick("cbType", "Group Voume Control"), Pick("cb1GroupSel", "Group Output4"), Pick("cb2Gain", "100", "7B7D01660764007D7B"),
          Pick("cbType", "Get Aux/Effect Ch Select"), Pick("cb2AuxCameraMixEffSel", "Effect", "7B7D015C0203007D7B")}},
    };
    // Each case starts from a fresh form, so earlier picks cannot leak into it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            calc.Run(step);
            // The string's first character is tested rather than the pointer, because Pick and
            // Click default the code to an empty string, not to null.
            if (*step.code != '\0') {
                EXPECT_EQ(calc.Code(), QLatin1String(step.code)) << "step " << i << " " << step.control;
            }
        }
    }
}

TEST(Rs232Cmd, RowAndSideChangesResetWhatDependsOnThem)
{
    Calculator calc;
    // Sub gain: the side change brings "Increase" back and clears p2.
    calc.Choose("cbType", QStringLiteral("Sub Gain Control"));
    EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2IncDecSel"));
    calc.Choose("cb2IncDecSel", QStringLiteral("Decrease"));
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01470001007D7B"));
    calc.Choose("cb1InOutSel", QStringLiteral("Output"));
    EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2IncDecSel"));
    EXPECT_EQ(calc.List("cb2IncDecSel")->currentText(), QStringLiteral("Increase"));
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01470100007D7B"));

    // Gain control: back to "Input" shows Input1 and Increase again.
    calc.Choose("cbType", QStringLiteral("Gain Control"));
    calc.Choose("cb1InOutSel", QStringLiteral("Output"));
    EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2OutChSel"));
    calc.Choose("cb2OutChSel", QStringLiteral("Dante8"));
    calc.Choose("cb3IncDecSel", QStringLiteral("Decrease"));
    // Output Dante8 is 0F and Decrease is 01.
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D0141010F017D7B"));
    calc.Choose("cb1InOutSel", QStringLiteral("Input"));
    EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2InChSel"));
    EXPECT_EQ(calc.List("cb2InChSel")->currentText(), QStringLiteral("Input1"));
    EXPECT_EQ(calc.List("cb3IncDecSel")->currentText(), QStringLiteral("Increase"));
    // The hidden output picker is reset as well, not only the one on show.
    EXPECT_EQ(calc.List("cb2OutChSel")->currentIndex(), 0);
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01410000007D7B"));

    // The sub rows show their own second picker by side; row 11 none.
    const std::pair<const char*, const char*> subRows[] = {{"Sub Volume Control", "cb2Gain"},
                                                           {"Get Now Sub Parameter", "cb2NullSel"},
                                                           {"Sub Mute Control", "cb2MuteSel"}};
    for (const auto& [row, second] : subRows) {
        calc.Choose("cbType", QLatin1String(row));
        calc.Choose("cb1InOutSel", QStringLiteral("Output"));
        EXPECT_EQ(calc.Shown(2), QLatin1String(second)) << row;
    }
    // Levels: Aux and Effect have no channel.
    calc.Choose("cbType", QStringLiteral("Get Now Level "));
    calc.Choose("cb1InOutAuxSel", QStringLiteral("Output"));
    calc.Choose("cb2OutChSel", QStringLiteral("Output5"));
    calc.Choose("cb1InOutAuxSel", QStringLiteral("Aux"));
    EXPECT_EQ(calc.Shown(2), QStringLiteral("cb2NullSel"));
    // On the level row, Aux sends side 02 with zeros and drops the earlier Output5 pick.
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D014D0200007D7B"));

    // Leaving a row and coming back shows its first items, not the last picks.
    calc.Choose("cbType", QStringLiteral("Matrix Control"));
    calc.Choose("cb1OutChannelSel", QStringLiteral("Output3"));
    calc.Choose("cb2InChAuxEffSel", QStringLiteral("Effect"));
    calc.Choose("cbType", QStringLiteral("Get Full Matrix"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(calc.Shown(r), QStringLiteral("cb%1NullSel").arg(r));
    calc.Choose("cbType", QStringLiteral("Matrix Control"));
    EXPECT_EQ(calc.List("cb1OutChannelSel")->currentText(), QStringLiteral("Output1"));
    EXPECT_EQ(calc.List("cb2InChAuxEffSel")->currentText(), QStringLiteral("Input1"));
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D014E0000007D7B"));

    // Boxes left checked in a group row are clear on entering row 21.
    calc.Choose("cbType", QStringLiteral("Group Matrix Control"));
    EXPECT_TRUE(calc.form->gbMatrix->isVisibleTo(calc.form.get()));
    calc.Run(Click("ckb2In5"));
    // ckb2In5 sets bit 4 of the mask, 0010.
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01690000107D7B"));
    calc.Choose("cb1GroupSelMatrix", QStringLiteral("Group Output1"));
    EXPECT_TRUE(calc.form->gbMatrixOut->isVisibleTo(calc.form.get()));
    EXPECT_FALSE(calc.form->gbMatrix->isVisibleTo(calc.form.get()));
    calc.Run(Click("ckb2Out3"));
    calc.Choose("cb1GroupSelMatrix", QStringLiteral("Group Input1"));
    calc.Run(Click("ckb2In5"));
    calc.Choose("cbType", QStringLiteral("Aux/Effect Ch Select Control"));
    EXPECT_FALSE(calc.Box("ckb2In5")->isChecked());
    EXPECT_FALSE(calc.Box("ckb2Out3")->isChecked());
    EXPECT_EQ(calc.form->ChannelMask(), 0);
    // The boxes checked in the group rows no longer count, so the mask is 0000 until ckb2In2 adds
    // 0002.
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01560000007D7B"));
    calc.Run(Click("ckb2In2", "7B7D01560000027D7B"));
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01560000027D7B"));
    // The Dante panel replaces the input panel; its idle boxes stay idle.
    calc.Choose("cbType", QStringLiteral("Group High Matrix Control"));
    EXPECT_FALSE(calc.form->gbMatrix->isVisibleTo(calc.form.get()));
    EXPECT_TRUE(calc.form->gbExtraMatrix->isVisibleTo(calc.form.get()));
    EXPECT_FALSE(calc.Box("CheckBox1")->isEnabled());
    EXPECT_TRUE(calc.Box("CheckBox8")->text().isEmpty());
    calc.Choose("cbType", QStringLiteral("Get Group Parameter"));
    for (QFrame* panel : {calc.form->gbMatrix, calc.form->gbMatrixOut, calc.form->gbExtraMatrix})
        EXPECT_FALSE(panel->isVisibleTo(calc.form.get()));
}

TEST(Rs232Cmd, ListsInBothLanguages)
{
    const char* const english[] = {
        "Load Preset Matrix", "Gain Control", "Mute Control", "Load Preset Control", "Input Volume Control",
        "Output Volume Control", "Sub Volume Control", "Sub Gain Control", "Get Now Gain", "Get Mute",
        "Get Now Preset", "Get Now Sub Parameter", "Sub Mute Control", "Get Now Level ", "Matrix Control",
        "Get Matrix", "Aux/Effect Gain Control", "Aux/Effect Mute Control", "Aux/Effect Volume Control",
        "Volume Step Control", "Aux/Effect On Off Control", "Aux/Effect Ch Select Control", "In FBQ Control",
        "Get Aux/Effect Now Gain", "Get Aux/Effect Mute", "Get Aux/Effect On Off", "Get Aux/Effect Ch Select",
        "Get In FBQ", "Get Full Matrix", "Get Group Parameter", "Group Voume Control", "Group Gain Control",
        "Group Mute Control", "Group Matrix Control", "Group High Matrix Control"};
    const char* const chinese[] = {
        "调用预设矩阵", "增益控制", "静音控制", "调用预设控制", "输入音量控制", "输出音量控制", "编组音量控制",
        "编组增益控制", "读取增益码值", "读取静音码值", "读取预设码值", "读取编组码值", "编组静音控制",
        "读取电平值", "矩阵控制", "读取矩阵码值", "辅助/效果增益控制", "辅助/效果静音控制", "辅助/效果音量控制",
        "音量增减控制", "辅助/效果开关控制", "辅助/效果输入选择控制", "輸入反馈抑制", "读取辅助/效果增益码值",
        "读取辅助/效果静音码值", "读取辅助/效果开关码值", "读取辅助/效果输入选择码值", "读取輸入反馈抑制码值",
        "读取全矩阵码值", "读取群组参数", "群组音量控制", "群组增益控制", "群组静音控制", "群组输入选择控制",
        "群组高输入选择控制"};
    Calculator en(true);
    Calculator zh(false);
    ASSERT_EQ(en.form->cbType->count(), 35);
    ASSERT_EQ(zh.form->cbType->count(), 35);
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(en.form->cbType->itemText(i), QString::fromUtf8(english[i]));
        EXPECT_EQ(zh.form->cbType->itemText(i), QString::fromUtf8(chinese[i]));
    }
    EXPECT_EQ(en.form->windowTitle(), QStringLiteral("RS232 Remote Control Code"));
    EXPECT_EQ(zh.form->windowTitle(), QStringLiteral("232通讯协议代码"));
    EXPECT_EQ(en.form->lbId->text(), QStringLiteral("   ID  : "));
    EXPECT_EQ(zh.form->lbValue3->text(), QStringLiteral("数值3 : "));
    EXPECT_EQ(zh.form->gbParameter->title(), QStringLiteral(" 参数 "));

    for (Calculator* calc : {&en, &zh}) {
        // Unit IDs run from 1 to 250, and item 249 is 250.
        EXPECT_EQ(calc->List("cbId")->count(), 250);
        EXPECT_EQ(calc->List("cbId")->itemText(249), QStringLiteral("250"));
        DropDownList* volume = calc->List("cb2Volume");
        ASSERT_EQ(volume->count(), 401);
        // Volume runs from -60.0dB at item 0 in 0.5dB steps to -20.0dB at item 80. From there it
        // goes in 0.1dB steps to +0.0dB at 280 and +12.0dB at 400. Values from -9.9 to -0.1 have a
        // space after the minus sign.
        const std::pair<int, const char*> levels[] = {{0, "-60.0dB"}, {1, "-59.5dB"}, {80, "-20.0dB"},
                                                      {81, "-19.9dB"}, {185, "- 9.5dB"}, {279, "- 0.1dB"},
                                                      {280, "+0.0dB"}, {380, "+10.0dB"}, {400, "+12.0dB"}};
        for (const auto& [index, text] : levels)
            EXPECT_EQ(volume->itemText(index), QLatin1String(text)) << index;
        EXPECT_EQ(calc->List("cb2Gain")->count(), 101);
        EXPECT_EQ(calc->List("cb2PresetSel")->itemText(19), QStringLiteral("U20"));
        // Blank pickers are empty and greyed; fixed ones show their one value.
        for (const char* blank : {"cb1NullSel", "cb2NullSel", "cb3NullSel"}) {
            EXPECT_EQ(calc->List(blank)->count(), 0);
            EXPECT_FALSE(calc->List(blank)->isEnabled());
        }
        EXPECT_EQ(calc->List("cb1Show02lSel")->currentText(), QStringLiteral("02"));
        EXPECT_EQ(calc->List("cb2F00Sel")->currentText(), QStringLiteral("F00"));
        EXPECT_FALSE(calc->List("cb2F00Sel")->isEnabled());
        EXPECT_EQ(calc->Box("ckb2Out9")->text(), QStringLiteral("Dan1"));
        EXPECT_EQ(calc->Box("ckb2In24")->text(), QStringLiteral("Dan8"));
    }
    const std::pair<const char*, QStringList> englishItems[] = {
        {"cb2InChAuxEffSel", {"Input1", "Input16", "Dante1", "Dante8", "Aux", "Effect"}},
        {"cb1OutChannelSel", {"Output1", "Output8", "Dante1", "Dante8"}},
        {"cb3LevelSel", {"Off", "Level1", "Level4"}},
        {"cb2CameraMixEff", {"Camera", "AutoMix", "Effect", "AEC", "NR"}},
        {"cb1GroupSelMatrix", {"Group Input1", "Group Input4", "Group Output1", "Group Output4"}},
        {"cb2MuteSel", {"UnMute", "Mute"}}};
    for (const auto& [list, items] : englishItems)
        for (const QString& item : items)
            EXPECT_GE(en.List(list)->findText(item), 0) << list << " " << item.toStdString();
    const std::pair<const char*, QStringList> chineseItems[] = {
        {"cb2InChAuxEffSel", {"输入通道1", "输入通道16", "输入Dante1", "输入Dante8", "辅助", "效果"}},
        {"cb2OutChSel", {"输出通道1", "输出通道8", "输出Dante1", "输出Dante8"}},
        {"cb3LevelSel", {"關", "1 檔", "4 檔"}},
        {"cb3IncDecSel", {"递增", "递減"}},
        {"cb3OnOffSel", {"关", "开"}},
        {"cb1FactoryUserSel", {"出厂预设", "使用者预设"}},
        {"cb2CameraMixEff", {"摄像跟踪", "自动混音", "效果", "回声消除", "降噪"}},
        {"cb1GroupSel", {"输入群组1", "输出群组4"}},
        {"cb2MuteSel", {"静音取消", "静音设置"}}};
    for (const auto& [list, items] : chineseItems)
        for (const QString& item : items)
            EXPECT_GE(zh.List(list)->findText(item), 0) << list << " " << item.toStdString();
    // The Chinese matrix input list holds 16 inputs, 8 Dante inputs, Aux and Effect: 26 items.
    EXPECT_EQ(zh.List("cb2InChAuxEffSel")->count(), 26);
    EXPECT_EQ(zh.List("cb2InChFbqSel")->count(), 16);

    // Each form keeps its own code.
    en.Choose("cbId", QStringLiteral("9"));
    EXPECT_EQ(en.Code(), QStringLiteral("7B7D09400000007D7B"));
    EXPECT_EQ(zh.Code(), QStringLiteral("7B7D01400000007D7B"));
}

TEST(Rs232Cmd, KeysPickLikeTheMouse)
{
    // A pick by keyboard runs the list's handler; a pick from code does not.
    Calculator calc;
    calc.form->activateWindow();
    calc.form->cbType->setFocus();
    QTest::keyClick(calc.form->cbType, Qt::Key_Down);
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01410000007D7B"));
    // SetItemIndex moves cbId to item 4, "5", without rebuilding the code. The Down key then
    // selects item 5, "6", and the handler writes 06.
    calc.form->cbId->SetItemIndex(4);
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D01410000007D7B"));
    QTest::keyClick(calc.form->cbId, Qt::Key_Down);
    EXPECT_EQ(calc.Code(), QStringLiteral("7B7D06410000007D7B"));
}
