/*
 * Builds one flat string list per language from a single shared entry array and looks texts up in
 * those lists. Build walks the entries in order: a section row adds one line, and each keyed row
 * adds its key and then its text, so a key's text is always the next line. Each table is built
 * once, on first use, by a function-local static and handed out by reference. LookUp scans a given
 * table from the top, ignoring letter case, and falls back to the table's first line.
 */
#include "mainwindow/LanguageTable.h"

namespace language {
namespace {

// One row shared by both tables; when key is null the row is a section line, english holds its
// text and simplified is null.
struct Entry {
    const char* key;
    const char* english;
    const char* simplified;
};

// Comment lines carry a null key; their text stands in both tables.
const Entry kEntries[] = {
    {nullptr, "//---------------------- Menu ------------------------", nullptr},
    {"SID_FILE", "File", "文件"},
    {"SID_OPEN", "Open", "打开"},
    {"SID_SAVE", "Save", "保存"},
    {"SID_UPLOAD", "Upload", "上传"},
    {"SID_DOWNLOAD", "Download", "下载"},
    {"SID_DISCONNECT", "Disconnect", "断开"},
    {"SID_CONNECT", "Connect", "连接"},
    {"SID_SET_ID", "Setting ID", "设置ID"},
    {"SID_SET_NETWORK", "Setting ID/IP", "设置ID/IP"},
    {"SID_HELP", "Help", "帮助"},
    {"SID_ABOUT", "About", "关于"},
    {"SID_ONLINE", "OnLine", "联机"},
    {"SID_OFFLINE", "OffLine", "脱机"},
    {"SID_ADDRESS", "Address", "地址"},
    {nullptr, "//---------------------- Message ------------------------", nullptr},
    {"SID_INFO_TITLE", "Information", "信息"},
    {"SID_INFO_CON_FIRST", "You Must Connect First !!", "请先连接设备 !!"},
    {"SID_INFO_NO_SAVE_EXIST", "No Saving Preset Exist !!", "没有已保存的预设 !!"},
    {"SID_INFO_ERROR_FILE", "Open File Error !!", "打开文件错误 !!"},
    {"SID_INFO_ERROR_UNIT", "Unit's Type Error !!", "设备型号错误 !!"},
    {"SID_INFO_ERROR_VERSION", "Unit's Version Error !!", "设备版本错误 !!"},
    {"SID_INFO_ERROR_DOWNLAOD", "Download File Error !!", "下载文件错误 !!"},
    {"SID_INFO_ERROR_SAVE", "Save File Error !!", "保存文件错误 !!"},
    {"SID_ID_NUMBER_ERROR", "ID Setting Error", "ID设置错误"},
    {"SID_PROCESS", "Process", "进度"},
    {"SID_UPLOAD_PRESET", "Upload preset now , please wait...", "正在上传预设，请稍候..."},
    {"SID_DOWNLOAD_PRESET", "Download preset now , please wait...", "正在下载预设，请稍候..."},
    {"SID_STORE_PRESET", "Store preset now , please wait...", "正在保存预设，请稍候..."},
    {"SID_LOAD_PRESET", "Load preset now , please wait...", "正在调用预设，请稍候..."},
    {"SID_UPLOAD_PARAMETER", "Upload parameters now , please wait...", "正在读取参数，请稍候..."},
    {"SID_START_SCAN", "Scaning", "扫描"},
    {"SID_SCAN", "Scaning", "正在扫描"},
    {"SID_SCAN_NET", "Scan Ethernet", "扫描网络"},
    {"SID_SCAN_USB", "Scan USB", "扫描USB"},
    {"SID_NO_DEVICE", "No Device found.", "未发现USB硬件，确认进入演示模式。"},
    {"SID_LINK_BROKEN", "Link Broken", "连接中断"},
    {"SID_DEMO", "Demo", "演示"},
    {nullptr, "//---------------------- Dialog ------------------------", nullptr},
    {"SID_EXIT", "Exit", "退出"},
    {"SID_SET", "Set", "设置"},
    {"SID_SET_ID_TITLE", "ID Number Select", "ID号选择"},
    {"SID_INPUT_ID", " Input ID Number", " 输入ID号"},
    {"SID_MANU_NETWORK", "Manual Setting", "手动设置"},
    {"SID_AUTO_NETWORK", "Auto Setting", "自动设置"},
    {"SID_IP_ADDRESS", " Input IP Address", " 输入IP地址"},
    {"SID_IP_NUMBER", "Number :", "号码 :"},
    {"SID_EXIT_OK", "OK", "确定"},
    {"SID_EXIT_CANCEL", "Cancel", "取消"},
    {"SID_SAVE_PRESET", "Store Preset", "保存预设"},
    {"SID_RECALL_PRESET", "Recall Preset", "调用预设"},
    {"SID_NUMBER", "  Number", "  编号"},
    {"SID_NAME", "    Name", "    名称"},
    {"SID_PST_NAME", "Name", "名称"},
    {"SID_CANCEL", "Cancel", "取消"},
    {"SID_LOCK_TITLE", "Lock Setting", "锁定设置"},
    {"SID_LOCK_PASSWORD", "Lock Password", "锁定密码"},
    {"SID_UNLOCK_TITLE", "UnLock Setting", "解锁设置"},
    {"SID_UNLOCK_PASSWORD", "UnLock Password", "解锁密码"},
};

// Example: the first three rows give "//---- Menu ----", "SID_FILE", "File", "SID_OPEN", "Open",
// so N section rows and K keyed rows make N + 2K lines.
QStringList Build(bool simplified)
{
    QStringList lines;
    for (const Entry& e : kEntries) {
        if (e.key == nullptr) {
            // Section rows take english for both tables, because their simplified field is null.
            lines << QString::fromUtf8(e.english);
            continue;
        }
        // Keys are plain ASCII, so fromLatin1 is enough; the texts are decoded as UTF-8 because
        // the simplified column holds non-Latin characters.
        lines << QString::fromLatin1(e.key) << QString::fromUtf8(simplified ? e.simplified : e.english);
    }
    return lines;
}

} // namespace

const QStringList& EnglishTable()
{
    // The static is initialised once, on the first call (thread-safe since C++11), and the
    // returned reference stays valid for the rest of the program.
    static const QStringList table = Build(false);
    return table;
}

const QStringList& SimplifiedTable()
{
    static const QStringList table = Build(true);
    return table;
}

QString LookUp(const QStringList& table, const QString& key)
{
    // An empty table has no first line to fall back on, so an empty string is returned.
    if (table.isEmpty())
        return QString();
    // The bound i + 1 < size ensures a following line exists, so the last line is never compared
    // as a key; "sid_file" matches "SID_FILE" and returns "File".
    for (qsizetype i = 0; i + 1 < table.size(); ++i) {
        if (table[i].compare(key, Qt::CaseInsensitive) == 0)
            return table[i + 1];
    }
    // The key was not found, so the table's first line is returned.
    return table.first();
}

} // namespace language
