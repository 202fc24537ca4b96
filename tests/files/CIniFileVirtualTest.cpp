// The class's own calls go through its virtual operations, so a subclass's override is honoured.
#include "files/CIniFile.h"
#include "support/TempDevice.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Records every call of the overridable operations that the class's own code reaches.
class RecordingIni : public CIniFile {
public:
    // Each override adds its entry before it calls the base, so an outer call stands ahead of the
    // calls it causes: reading a long records "GetInt" and then "Get:l".
    QStringList calls;
    using CIniFile::CurrentSection;
    using CIniFile::GetStringValue;
    using CIniFile::SaveFile;

    void Clear() override {
        calls << text("Clear");
        CIniFile::Clear();
    }
    void CurrentSection(const QString& name) override {
        calls << text("CurrentSection:") + name;
        CIniFile::CurrentSection(name);
    }
    void SetStringValue(const QString& key, const QString& value) override {
        calls << text("Set:") + key + u'=' + value;
        CIniFile::SetStringValue(key, value);
    }
    QString GetStringValue(const wchar_t* key) override {
        calls << text("Get:") + QString::fromWCharArray(key);
        return CIniFile::GetStringValue(key);
    }
    bool GetIntValue(const wchar_t* key, int& value) override {
        calls << text("GetInt");
        return CIniFile::GetIntValue(key, value);
    }
    void SetIntValue(const wchar_t* key, int value) override {
        calls << text("SetInt");
        CIniFile::SetIntValue(key, value);
    }
    bool SaveFile(const QString& path) override {
        calls << text("SaveFile:") + path;
        return CIniFile::SaveFile(path);
    }
};

} // namespace

TEST(CIniFileVirtual, LoadingGoesThroughClearCurrentSectionAndSetStringValue) {
    RecordingIni ini;
    // The key a stands before any section header, so no CurrentSection entry comes between Clear
    // and its Set. The header [Sec] reaches CurrentSection without its brackets.
    QString t = text("a=1\n[Sec]\nb=2");
    ini.LoadFromString(t);
    EXPECT_EQ(ini.calls,
              (QStringList{text("Clear"), text("Set:a=1"), text("CurrentSection:Sec"), text("Set:b=2")}));
}

TEST(CIniFileVirtual, TypedValuesGoThroughTheStringOperations) {
    RecordingIni ini;
    // A bool goes straight to the string operations as the text "true", while a long passes
    // through the int operations first. That is why the list has SetInt and GetInt for l but not
    // for b.
    ini.SetBoolValue(L"b", true);
    bool b = false;
    ini.GetBoolValue(L"b", b);
    long l = 0;
    ini.SetLongValue(L"l", 5);
    ini.GetLongValue(L"l", l);
    EXPECT_EQ(ini.calls, (QStringList{text("Set:b=true"), text("Get:b"), text("SetInt"), text("Set:l=5"),
                                      text("GetInt"), text("Get:l")}));
    EXPECT_EQ(l, 5);
}

TEST(CIniFileVirtual, SaveFileAndNarrowOverloadsForward) {
    TempDevice dev;
    RecordingIni ini;
    ini.calls.clear();
    // The object was given no file name, so the overload without arguments passes on an empty
    // path: the entry ends at the colon and the save fails. This overload and the wide
    // CurrentSection below are reachable here because of the using declarations, as an override
    // hides the base overloads of the same name.
    EXPECT_FALSE(ini.SaveFile());
    ini.CurrentSection(L"Wide");
    EXPECT_EQ(ini.calls, (QStringList{text("SaveFile:"), text("CurrentSection:Wide")}));
}

TEST(CIniFileVirtual, PathTranslationMapsEveryStringReadOnly) {
    TempDevice dev;
    dev.makeDir(QStringLiteral("Release/EmulationFiles"));
    // The argument turns translation on, and the default constructor further down leaves it off.
    // Reading puts \Release\EmulationFiles before a value that starts with a backslash. The stored
    // text keeps its short form, so saving and loading again cannot add the prefix twice.
    CIniFile translating(true);
    translating.SetStringValue(text("p"), text("\\store\\x"));
    translating.SetStringValue(text("relative"), text("store\\x"));
    EXPECT_EQ(translating.GetStringValue(L"p"), text("\\Release\\EmulationFiles\\store\\x"));
    EXPECT_EQ(translating.GetStringValue(L"relative"), text("store\\x")) << "only logical paths are mapped";
    EXPECT_EQ(translating.GetStringValue(L"missing"), QString()) << "a missing key stays empty";
    QString out;
    translating.SaveFileToString(out);
    EXPECT_TRUE(out.contains(text("p = \\store\\x"))) << "nothing is translated on storing";
    CIniFile plain;
    plain.SetStringValue(text("p"), text("\\store\\x"));
    EXPECT_EQ(plain.GetStringValue(L"p"), text("\\store\\x"));
}
