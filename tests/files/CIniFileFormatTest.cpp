// The settings-file format: trimming, quotes, comments, headers, duplicates, escapes and the writer.
#include "files/CIniFile.h"

#include <gtest/gtest.h>

namespace {

// Exercises the in-memory side of the settings store: text enters through LoadFromString or
// SetStringValue, is looked up in the section made current, and leaves through SaveFileToString.
// Parsed wraps an object loaded from a literal, so many tests are one input followed by lookups.
// Lookups act on the current section, so a test either selects one first or relies on the section
// that loading left current. Names are filed in lower case, while CurrentSection gives back the
// spelling it was handed.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Parses `content` into a fresh object.
struct Parsed {
    // Loads a copy and compares it with the original afterwards, so a parser that cut up the
    // caller's string in place would fail in each test built on Parsed.
    explicit Parsed(const QString& content) {
        QString copy = content;
        ini.LoadFromString(copy);
        EXPECT_EQ(copy, content) << "the parsed text is not changed";
    }
    CIniFile ini;
};

// Takes the list by value, so the caller's own order stays as it was. Comparing sorted lists keeps
// the tests independent of the order in which sections and keys are listed.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

} // namespace

TEST(CIniFileFormat, LinesBeforeAnyHeaderGoToGeneralInAnyLetterCase) {
    Parsed p(text("a=1"));
    for (const char* section : {"General", "GENERAL", "general"}) {
        p.ini.CurrentSection(text(section));
        EXPECT_EQ(p.ini.GetStringValue(L"A"), text("1")) << section;
    }
    // Three spellings were selected and read, yet one name is listed, so they all reached the same
    // table.
    QStringList names;
    p.ini.GetSectionNames(names);
    EXPECT_EQ(names, QStringList{text("general")});
}

TEST(CIniFileFormat, KeysValuesAndLinesThatAreIgnored) {
    struct Case {
        const char* line;
        const char* section; // where the key lands
        const char* key;
        const char* value; // nullptr: nothing stored
    };
    // The first case shows the order of the steps: outer blanks go first, then the quotes, then
    // the blanks inside them, which leaves "a b". A line splits at its first "=", so "a = b = c"
    // stores "b = c". A header that is unclosed or blank is skipped, and the key after it stays in
    // general.
    const Case cases[] = {
        {"  \" a b \"  =  \"x\"  ", "general", "a b", "x"},
        {"a = b = c", "general", "a", "b = c"},
        {"a = 1 ; note", "general", "a", "1 ; note"},
        {"\tKey\t=\tValue With Case\t", "general", "key", "Value With Case"},
        {"a=", "general", "a", ""},
        {"=x", "general", "", nullptr},
        {"abc", "general", "abc", nullptr},
        {"; a = 1", "general", "; a", nullptr},
        {"  ;a=1", "general", ";a", nullptr},
        {"\"\"=v", "general", "", nullptr},
        {"[ x ] tail\nk=v", "x", "k", "v"},
        {"[x\nk=v", "general", "k", "v"},
        {"[]\nk=v", "general", "k", "v"},
        {"[ ]\nk=v", "general", "k", "v"},
        {"[\"Quoted\"]\nk=v", "quoted", "k", "v"},
        {"[A]\nk=1\n[a]\nj=2", "a", "k", "1"},
        {"[A]\nk=1\n[a]\nj=2", "a", "j", "2"},
        {"k=1\nK=2", "general", "k", "2"},
        {"k=\"  spaced  \"", "general", "k", "spaced"},
    };
    for (const Case& c : cases) {
        Parsed p(text(c.line));
        p.ini.CurrentSection(text(c.section));
        // The old content shows that a failed lookup empties the output rather than leaving it
        // alone.
        QString value = text("stale");
        const bool found = p.ini.GetStringValue(text(c.key), value);
        EXPECT_EQ(found, c.value != nullptr) << c.line;
        EXPECT_EQ(value, c.value ? text(c.value) : QString()) << c.line;
        if (!c.value) {
            // A failed lookup could also mean that the line was stored under another name; a count
            // of zero rules that out.
            EXPECT_EQ(p.ini.NumberOfStringsInCurrentSection(), 0) << c.line;
        }
    }
}

TEST(CIniFileFormat, AfterLoadingTheLastHeaderIsCurrentInItsOwnCase) {
    // The closing "[]" has no name and so does not replace Fonts as the current section.
    Parsed p(text("[General]\na=1\n[Fonts]\nface=Arial\n[]"));
    EXPECT_EQ(p.ini.CurrentSection(), text("Fonts"));
    EXPECT_EQ(p.ini.GetStringValue(L"FACE"), text("Arial"));
    Parsed none(text("a=1"));
    EXPECT_EQ(none.ini.CurrentSection(), text("general"));
}

TEST(CIniFileFormat, TextBeforeAnyHeaderGoesToTheSectionCurrentWhenLoadingStarts) {
    CIniFile ini;
    ini.CurrentSection(L"Start");
    QString t = text("k=v");
    ini.LoadFromString(t);
    EXPECT_EQ(ini.CurrentSection(), text("Start"));
    // The section was filed under its lower-case name, so this second spelling finds the key
    // stored while "Start" was current.
    ini.CurrentSection(L"start");
    EXPECT_EQ(ini.GetStringValue(L"k"), text("v"));
}

TEST(CIniFileFormat, EveryRunOfBreaksEndsALine) {
    // The breaks between keys are a double carriage return and then a mix of line feeds and a CR
    // LF pair. None of the empty stretches may become an entry, so exactly three keys are
    // expected.
    Parsed p(text("a=1\r\rb=2\n\n\r\nc=3\r\n"));
    EXPECT_EQ(p.ini.NumberOfStringsInCurrentSection(), 3);
    EXPECT_EQ(p.ini.GetStringValue(L"a") + p.ini.GetStringValue(L"b") + p.ini.GetStringValue(L"c"),
              text("123"));
}

TEST(CIniFileFormat, UnicodeNamesAreLowerCasedBeyondAscii) {
    // The last letter of the Greek key is a capital sigma, which QString::toLower turns into the
    // ordinary σ and not the word-final ς. The lookup below therefore has to end in σ to match.
    Parsed p(QStringLiteral("[ÄRGER]\nÖL=Wasser\nΣΊΣΥΦΟΣ=x"));
    p.ini.CurrentSection(QStringLiteral("ärger"));
    EXPECT_EQ(p.ini.GetStringValue(QStringLiteral("öl")), text("Wasser"));
    EXPECT_EQ(p.ini.GetStringValue(QStringLiteral("σίσυφοσ")), text("x"));
    QStringList names;
    p.ini.GetSectionNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("ärger")});
}

// A name is filed as QString::toLower gives it, whether it is plain ASCII, ASCII next to the letters
// ("@[`{" stay), or ASCII with a letter beyond it anywhere.
TEST(CIniFileFormat, NamesAreFiledAsTheirLowerCase) {
    // The four signs in the first name sit directly beside the ranges A-Z and a-z, so a range
    // check that is off by one would change one of them.
    for (const QString& name :
         {QStringLiteral("@[`{"), QStringLiteral("ABC_xyz"), QStringLiteral("aBc"), QStringLiteral("KeyÄ"),
          QStringLiteral("ÄKey"), QStringLiteral("MiXeD123"), QStringLiteral("lower")}) {
        CIniFile ini;
        ini.CurrentSection(name);
        ini.SetStringValue(name, text("v"));
        QStringList keys, sections;
        ini.StringsInCurrentSection(keys);
        ini.GetSectionNames(sections);
        EXPECT_EQ(keys, QStringList{name.toLower()}) << name.toStdString();
        EXPECT_EQ(sections, QStringList{name.toLower()}) << name.toStdString();
        // Shows that the lookup lower-cases its argument too. This needs names whose upper case
        // converts back to the same lower case, which would not hold for ß, since it becomes SS.
        EXPECT_EQ(ini.GetStringValue(name.toUpper()), text("v")) << name.toStdString();
    }
}

TEST(CIniFileFormat, LineBreaksInValuesAreEscapedAndRestored) {
    CIniFile ini;
    ini.SetStringValue(text("k"), text("one\r\ntwo"));
    QString out;
    ini.SaveFileToString(out);
    // The value has to stay on one written line. With real breaks in it, "two" would be read back
    // as a line of its own, without "=", and be lost.
    EXPECT_TRUE(out.contains(text("k = one\\r\\ntwo\r\n")));
    EXPECT_EQ(ini.GetStringValue(L"k"), text("one\r\ntwo"));
    ini.SetStringValue(text("b"), text("\\n"));
    EXPECT_EQ(ini.GetStringValue(L"b"), text("\n")) << "a stored backslash-n reads as a line feed";
    Parsed p(text("p=C:\\new\\rate"));
    EXPECT_EQ(p.ini.GetStringValue(L"p"), text("C:\new\rate")) << "a backslash is not itself escaped";
}

TEST(CIniFileFormat, SaveFileToStringWritesHeadersAndKeyLinesAndAppends) {
    CIniFile ini;
    ini.SetStringValue(text("A"), text("1"));
    QString out = text("prefix");
    ini.SaveFileToString(out);
    // Each header is preceded by two line breaks, even when the string was empty before. The key
    // appears as "a" because the lower-case name is what is stored.
    EXPECT_EQ(out, text("prefix\r\n\r\n[general]\r\na = 1\r\n"));
}

TEST(CIniFileFormat, WrittenTextReadsBackToTheSameTables) {
    // The first parse already drops the quotes, so they are not written again. "K=v=w" is written
    // as "k = v=w" and survives because the split is at the first "=".
    Parsed p(text("top=0\n[One]\nx=1\ny = \"two words\"\n[Empty]\n[THREE]\nK=v=w\n"));
    QString written;
    p.ini.SaveFileToString(written);
    Parsed again(written);
    QStringList a, b;
    p.ini.GetSectionNames(a);
    again.ini.GetSectionNames(b);
    EXPECT_EQ(sorted(a), sorted(b));
    // A header alone makes no section: only lookups and stored keys do.
    EXPECT_EQ(sorted(a), (QStringList{text("general"), text("one"), text("three")}));
    for (const QString& s : a) {
        p.ini.CurrentSection(s);
        again.ini.CurrentSection(s);
        QStringList ka, kb;
        p.ini.StringsInCurrentSection(ka);
        again.ini.StringsInCurrentSection(kb);
        EXPECT_EQ(sorted(ka), sorted(kb)) << s.toStdString();
        for (const QString& k : ka)
            EXPECT_EQ(p.ini.GetStringValue(k), again.ini.GetStringValue(k));
    }
}

TEST(CIniFileFormat, ReadsCreateTheSectionAndDeleteRemovesOneKey) {
    CIniFile ini;
    ini.CurrentSection(L"Missing");
    QString value = text("stale");
    // This failed lookup is what makes the section, which then shows up in the names and as a bare
    // header in the saved text.
    EXPECT_FALSE(ini.GetStringValue(L"nokey", value));
    EXPECT_TRUE(value.isEmpty());
    QStringList names;
    ini.GetSectionNames(names);
    EXPECT_EQ(names, QStringList{text("missing")});
    QString out;
    ini.SaveFileToString(out);
    EXPECT_EQ(out, text("\r\n\r\n[missing]\r\n"));

    ini.SetStringValue(text("Name"), text("x"));
    ini.SetStringValue(text("NAME"), text("y"));
    EXPECT_EQ(ini.NumberOfStringsInCurrentSection(), 1);
    EXPECT_EQ(ini.GetStringValue(L"name"), text("y"));
    ini.DeleteValue(L"nAmE");
    // Deleting a key that does not exist has to be harmless.
    ini.DeleteValue(text("absent"));
    EXPECT_EQ(ini.NumberOfStringsInCurrentSection(), 0);
}

TEST(CIniFileFormat, FindKeyFromValueAndFindInValueNoCase) {
    // The doubled backslash puts a backslash and an n into the text, and this two-character form
    // is what stays stored. A search with a real line feed therefore finds nothing.
    Parsed p(text("First=Alpha\nSecond=multi\\nline"));
    EXPECT_EQ(p.ini.FindKeyFromValue(text("ALPHA")), text("first"));
    EXPECT_EQ(p.ini.FindKeyFromValue(text("multi\\nLINE")), text("second"))
        << "compared with the stored form";
    EXPECT_TRUE(p.ini.FindKeyFromValue(text("multi\nline")).isEmpty());
    EXPECT_TRUE(p.ini.FindKeyFromValue(text("none")).isEmpty());

    struct Case {
        const char* item;
        const char* list;
        bool found;
    };
    // An entry must match as a whole once blanks and case are set aside, so "d" does not match
    // "de". An empty item is not found even where the list has an empty entry between two commas.
    const Case cases[] = {
        {"de", "EN, DE ,fr", true}, {" De ", "en,de", true}, {"d", "en,de", false},
        {"", "en,,de", false},      {"x", "", false},        {"fr", ",,fr,", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.ini.FindInValueNoCase(text(c.item), text(c.list)), c.found) << c.item << " in " << c.list;
    EXPECT_EQ(CIniFile::ValueSeparator(), text(","));
    EXPECT_EQ(CIniFile::LanguageFilterKey(), text("Language"));
}
