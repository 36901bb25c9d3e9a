// The scanner of plain study lines against the general JSON parser it stands in for: the same
// events with the same numbers (value bits, kind and text), and through InputsFromJson the same
// record, id and error text, over random and hand-made lines, well formed or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/model/JsonRecord.h"
#include "cli/model/JsonScanner.h"
#include "cli/model/RecordPaths.h"
#include "core/AppPaths.h"
#include "core/PMClasses.h"

namespace {

using TJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

// Every event as a line of text; a float by the bits of its value and the text handed with it.
class TEventLog : public nlohmann::json_sax<TJson> {
  public:
    std::vector<std::string> Events;
    bool Failed = false;

    bool null() override { return Add("null"); }
    bool boolean(bool b) override { return Add(b ? "true" : "false"); }
    bool number_integer(number_integer_t n) override { return Add("int " + std::to_string(n)); }
    bool number_unsigned(number_unsigned_t n) override { return Add("unsigned " + std::to_string(n)); }
    bool number_float(number_float_t x, const string_t& text) override
    {
        unsigned char bytes[10];  // the value bits of an x87 extended number; all of a narrower one
        std::memset(bytes, 0, sizeof bytes);
        std::memcpy(bytes, &x, std::min(sizeof bytes, sizeof x));
        std::string hex;
        for (unsigned char b : bytes)
            hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
        return Add("float " + hex + " " + text);
    }
    bool string(string_t& s) override { return Add("string " + s); }
    bool binary(binary_t&) override { return Add("binary"); }
    bool start_object(std::size_t n) override { return Add("{" + std::to_string(n)); }
    bool key(string_t& name) override { return Add("key " + name); }
    bool end_object() override { return Add("}"); }
    bool start_array(std::size_t n) override { return Add("[" + std::to_string(n)); }
    bool end_array() override { return Add("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        Failed = true;
        return false;
    }

  private:
    bool Add(std::string event)
    {
        Events.push_back(std::move(event));
        return true;
    }
};

// The scanner's events into a log: keys and float texts come as views.
struct TScannedLog {
    TEventLog Log;
    bool null() { return Log.null(); }
    bool boolean(bool b) { return Log.boolean(b); }
    bool number_integer(std::int64_t n) { return Log.number_integer(n); }
    bool number_unsigned(std::uint64_t n) { return Log.number_unsigned(n); }
    bool number_float(long double x, std::string_view text) { return Log.number_float(x, std::string(text)); }
    bool string(std::string& s) { return Log.string(s); }
    bool start_object(std::size_t n) { return Log.start_object(n); }
    bool key(std::string_view name)
    {
        std::string text(name);
        return Log.key(text);
    }
    bool end_object() { return Log.end_object(); }
    bool start_array(std::size_t n) { return Log.start_array(n); }
    bool end_array() { return Log.end_array(); }
};

// Random documents over the record's own structure, so that many are taken as they stand: groups
// and arrays of groups where the record has them, numeric fields with numbers of every form, now
// and then a text, a field that does not exist, a repeated member, an id, odd whitespace.
class TLineMaker {
  public:
    explicit TLineMaker(unsigned seed) : Rng(seed)
    {
        for (const TRecordField& field : RecordFields()) {
            if (!field.Input && Rng() % 4 != 0)
                continue;  // a few result fields, which the reader ignores
            TNode* node = &Root;
            std::size_t start = 0;
            for (;;) {
                const std::size_t dot = field.Path.find('.', start);
                std::string part = field.Path.substr(start, dot == std::string::npos ? dot : dot - start);
                if (const std::size_t bracket = part.find('['); bracket != std::string::npos) {
                    const std::size_t item = std::stoul(part.substr(bracket + 1));
                    TNode& array = node->Child(part.substr(0, bracket));
                    while (array.Items.size() <= item)
                        array.Items.push_back(std::make_unique<TNode>());
                    node = array.Items[item].get();
                } else {
                    node = &node->Child(part);
                }
                if (dot == std::string::npos)
                    break;
                start = dot + 1;
            }
        }
    }

    std::string Line()
    {
        std::string text = Space() + Object(Root, true) + Space();
        if (Chance(0.25))
            Damage(text);
        return text;
    }

    std::string Number()
    {
        static const char* const kFixed[] = {
            "0", "-0", "0.0", "-0.0", "-0e0", "7", "-3", "255", "256", "-1", "2147483647", "2147483648",
            "-2147483648", "-2147483649", "9223372036854775807", "9223372036854775808",
            "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "18446744073709551616",
            "99999999999999999999", "-123456789012345678901234", "1E+2", "1e-2", "5.75", "0.1", "2.5e-1",
            "1e308", "1e309", "1e-400", "4.9e-324", "1e-4950", "1e-5000", "1.18973149535723176502e+4932",
            "1.2e4932", "1e40400", "3.36210314311209350626e-4932", "0.30000000000000000000001",
            "123456789.123456789123456789", "1.00000000000000000000000000000000000001",
            // Halfway between two long doubles: ties to the even mantissa, down then up.
            "3689348814741910325e1", "3689348814741910327e1", "9999999999999999999e19", "1e-19",
            "0.0000000000000000001", "9.999999999999999999e-1", "-18446744073709551615.5"};
        if (Chance(0.3))
            return kFixed[Rng() % std::size(kFixed)];
        std::string text = Chance(0.3) ? "-" : "";
        const int digits = 1 + static_cast<int>(Rng() % (Chance(0.2) ? 30 : 8));
        text += Chance(0.2) ? '0' : static_cast<char>('1' + Rng() % 9);
        if (text.back() != '0')
            for (int i = 1; i < digits; ++i)
                text += static_cast<char>('0' + Rng() % 10);
        if (Chance(0.5)) {
            text += '.';
            const int fraction = 1 + static_cast<int>(Rng() % (Chance(0.2) ? 25 : 5));
            for (int i = 0; i < fraction; ++i)
                text += static_cast<char>('0' + Rng() % 10);
        }
        if (Chance(0.3)) {
            text += Chance(0.5) ? 'e' : 'E';
            if (Chance(0.5))
                text += Chance(0.5) ? '-' : '+';
            text += std::to_string(Rng() % (Chance(0.2) ? 5000 : 30));
        }
        return text;
    }

  private:
    struct TNode {
        std::map<std::string, std::unique_ptr<TNode>> Children;
        std::vector<std::unique_ptr<TNode>> Items;  // an array of groups
        TNode& Child(const std::string& name)
        {
            std::unique_ptr<TNode>& child = Children[name];
            if (!child)
                child = std::make_unique<TNode>();
            return *child;
        }
    };

    std::mt19937 Rng;
    TNode Root;

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(Rng) < p; }

    std::string Space()
    {
        static const char* const kSpaces[] = {"", "", "", " ", "  ", "\t", "\n", "\r\n", " \t\r\n "};
        return kSpaces[Rng() % std::size(kSpaces)];
    }

    std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

    std::string Member(const std::string& name, const std::string& value)
    {
        return Space() + Quoted(name) + Space() + ":" + Space() + value + Space();
    }

    // Any value: what a field is given by mistake, or an id.
    std::string Value(int depth)
    {
        switch (Rng() % (depth > 2 ? 6 : 8)) {
        case 0:
            return "null";
        case 1:
            return Chance(0.5) ? "true" : "false";
        case 2: {
            static const char* const kTexts[] = {"\"\"",       "\"x9\"",          "\"run 7/case 12\"",
                                                 "\"a\\\"b\"", "\"caf\xc3\xa9\"", "\"\\u0041\"",
                                                 "\"tab\x7f\""};
            return kTexts[Rng() % std::size(kTexts)];
        }
        case 6:
            return Chance(0.5) ? "[]" : "[" + Space() + Value(depth + 1) + ", " + Value(depth + 1) + "]";
        case 7:
            return Chance(0.3) ? "{}" : "{" + Member("k", Value(depth + 1)) + "}";
        default:
            return Number();
        }
    }

    std::string Object(const TNode& node, bool top)
    {
        std::vector<const std::pair<const std::string, std::unique_ptr<TNode>>*> children;
        for (const auto& child : node.Children)
            children.push_back(&child);
        std::vector<std::string> members;
        const int count = children.empty() ? 0 : 1 + static_cast<int>(Rng() % 5);
        for (int i = 0; i < count; ++i) {
            const auto& [name, child] = *children[Rng() % children.size()];
            if (!child->Items.empty()) {
                std::string items;
                const std::size_t n = Chance(0.1) ? 0 : 1 + Rng() % child->Items.size();
                for (std::size_t k = 0; k < n; ++k)
                    items += (k ? "," : "") + Space() + Object(*child->Items[k], false) + Space();
                members.push_back(Member(name, "[" + items + "]"));
            } else if (!child->Children.empty()) {
                members.push_back(Member(name, Object(*child, false)));
            } else {
                members.push_back(Member(name, Chance(0.85) ? Number() : Value(0)));
            }
            if (Chance(0.05))
                members.push_back(members.back());  // a repeated member
        }
        if (top && Chance(0.4))
            members.insert(members.begin() + static_cast<std::ptrdiff_t>(Rng() % (members.size() + 1)),
                           Member("id", Value(0)));
        if (Chance(0.03))
            members.push_back(Member(Chance(0.5) ? "Organization" : "NoSuchField", Value(0)));
        if (top && Chance(0.02))
            members.push_back(Member("error", "\"from an earlier run\""));
        std::string text = "{";
        for (std::size_t i = 0; i < members.size(); ++i)
            text += (i ? "," : "") + members[i];
        return text + (members.empty() ? Space() : "") + "}";
    }

    // A malformed line, mostly: a character dropped, doubled, replaced or inserted, or the end cut.
    void Damage(std::string& text)
    {
        static const std::string kCharacters = "{}[],:\"\\ -+.eE019tfnulx\x01\xc3\x80";
        const std::size_t at = Rng() % (text.size() + 1);
        const char c = kCharacters[Rng() % kCharacters.size()];
        switch (Rng() % 5) {
        case 0:
            if (at < text.size())
                text.erase(at, 1);
            break;
        case 1:
            if (at < text.size())
                text.insert(at, 1, text[at]);
            break;
        case 2:
            if (at < text.size())
                text[at] = c;
            break;
        case 3:
            text.insert(at, 1, c);
            break;
        default:
            text.resize(at);
            break;
        }
    }
};

// Lines written out, for the forms a generator might miss.
const std::vector<std::string>& HandMadeLines()
{
    static const std::vector<std::string> lines = {
        R"({"B": 5.75, "Df": 3, "Phi": 30, "Stability": {"Pedestals": [{"PzD": -150, "PzL": -90}]}})",
        R"({"B":5.75,"Df":3,"Phi":30,"Stability":{"Pedestals":[{"PzD":-150,"PzL":-90}]}})",
        " \t{ \"B\" : 6 , \"B\" : 7.25e0 }\r\n",
        R"({"Phi": null, "Units": 1, "Square": {"RebarFamily": 2, "FootingBarSize": 16}})",
        R"({"Stability": {"PedestalCount": 2, "Pedestals": [{"PzD": -5}, {"PzL": -7e1}]}})",
        R"({"Stability": {"Pedestals": [{"PzD": -5}, {}]}})",
        R"({"Stability": {"Pedestals": []}})",
        R"({"Stability": {}})",
        R"({})",
        R"({"id": 17, "B": 6})",
        R"({"B": 6, "id": -0.0})",
        R"({"id": 1.50, "B": 6})",
        R"({"id": 18446744073709551616, "B": 6})",
        R"({"id": -9223372036854775809})",
        R"({"id": "x9", "B": 6})",
        R"({"id": "caf\u00e9", "B": 6})",
        R"({"id": true})",
        R"({"id": null, "id": false})",
        R"({"id": [1, {"a": 2}], "B": 6})",
        R"({"id": {}, "B": 6})",
        R"({"B": -0})",
        R"({"B": -0.0})",
        R"({"B": 1e-5000})",
        R"({"B": 1e5000})",
        R"({"B": 1.18973149535723176502e+4932})",
        R"({"Units": 1.0})",
        R"({"Units": 1e0})",
        R"({"Units": 256})",
        R"({"Units": -1})",
        R"({"Shape": 2147483648})",
        R"({"B": 18446744073709551615})",
        R"({"B": true})",
        R"({"B": "6"})",
        R"({"B": [6]})",
        R"({"B": {"x": 6}})",
        R"({"Organization": "Acme", "B": 6})",
        R"({"NoSuchField": 1})",
        R"({"Square": {"Nope": 1}})",
        R"([1, 2])",
        R"(6)",
        R"("text")",
        R"(null)",
        "",
        "   ",
        "\xef\xbb\xbf{\"B\": 6}",
        R"({"B": 6} x)",
        R"({"B": 6}})",
        R"({"B": 6,})",
        R"({"B" 6})",
        R"({"B": 06})",
        R"({"B": 6.})",
        R"({"B": .5})",
        R"({"B": 6e})",
        R"({"B": +6})",
        R"({"B": -})",
        R"({"B": 0x10})",
        R"({"B": tru})",
        R"({"B": nul})",
        R"({"B": 6)",
        R"({"B": 6]})",
        R"({B: 6})",
        R"({"B": 6 "Df": 3})",
        "{\"B\": 6, \"Organization\": \"a\x01\"}",
        "{\"B\": 6, \"Organization\": \"a\tb\"}",
        "{\"B\":\x0b"
        "6}",
    };
    return lines;
}

std::vector<std::string> TestLines()
{
    std::vector<std::string> lines = HandMadeLines();
    for (int depth : {31, 32, 33, 200})  // the scanner leaves deep nesting to the parser
        lines.push_back("{\"id\": " + std::string(static_cast<std::size_t>(depth - 1), '[') +
                        std::string(static_cast<std::size_t>(depth - 1), ']') + ", \"B\": 6}");
    TLineMaker maker(23);
    for (int i = 0; i < 4000; ++i)
        lines.push_back(maker.Line());
    return lines;
}

// The scanner's events for a line are the parser's, however far it goes; a line it reads through is
// one the parser reads through too, and every plain line the parser reads is read through.
TEST(JsonScanner, GivesTheParsersEventsAndNumbers)
{
    int readThrough = 0;
    TPlainJsonScanner<TScannedLog> scanner;
    for (const std::string& line : TestLines()) {
        TScannedLog scanned;
        TEventLog parsed;
        const TScanOutcome outcome = scanner.Scan(line, scanned);
        const bool parses = TJson::sax_parse(line, &parsed);
        ASSERT_NE(outcome, TScanOutcome::Stopped) << line;  // the log never refuses
        ASSERT_LE(scanned.Log.Events.size(), parsed.Events.size()) << line;
        for (std::size_t i = 0; i < scanned.Log.Events.size(); ++i)
            ASSERT_EQ(scanned.Log.Events[i], parsed.Events[i]) << line;
        if (outcome == TScanOutcome::Read) {
            ++readThrough;
            EXPECT_TRUE(parses) << line;
            EXPECT_EQ(scanned.Log.Events.size(), parsed.Events.size()) << line;
        }
        // Plain: no escape, nothing beyond ASCII (a byte order mark included), at most 32 deep.
        int depth = 0, deepest = 0;
        for (char c : line)
            deepest = std::max(deepest, depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0);
        const bool plain = deepest <= 32 && std::none_of(line.begin(), line.end(), [](char c) {
                               return c == '\\' || static_cast<unsigned char>(c) >= 0x80;
                           });
        EXPECT_EQ(outcome == TScanOutcome::Read, parses && plain) << line;
    }
    EXPECT_GT(readThrough, 1000);
}

// The scanner must not tell a number's kind or value otherwise than the parser: the integer
// limits, exponents, zeros of both signs, huge and tiny values, one token after another.
TEST(JsonScanner, ReadsEveryNumberFormAsTheParserDoes)
{
    TLineMaker maker(5);
    TPlainJsonScanner<TScannedLog> scanner;
    for (int i = 0; i < 100000; ++i) {
        const std::string line = "[" + maker.Number() + "]";
        TScannedLog scanned;
        TEventLog parsed;
        const TScanOutcome outcome = scanner.Scan(line, scanned);
        TJson::sax_parse(line, &parsed);
        if (outcome == TScanOutcome::Read)
            ASSERT_EQ(scanned.Log.Events, parsed.Events) << line;
        else
            EXPECT_TRUE(parsed.Failed) << line;  // only a number beyond every type is left to the parser
    }
}

struct TOutcome {
    std::string Record, Id, Error;
};

// The bits of every numeric field and the texts: what a line can set. (The record's JSON would tell
// the same at many times the cost.)
std::string RecordImage(const TPMData& record)
{
    std::string image;
    for (const TRecordField& field : RecordFields()) {
        const long double v = FieldValue(record, field);
        char bytes[10] = {};
        std::memcpy(bytes, &v, std::min(sizeof bytes, sizeof v));
        image.append(bytes, sizeof bytes);
    }
    for (const std::string* text :
         {&record.Organization, &record.ProjectName, &record.JobNumber, &record.DesignBy})
        image += *text + '\0';
    image.append(record.Logo.begin(), record.Logo.end());
    return image;
}

// Whether an object of the line names a group twice: the reader keeps only the last of the two, the
// overrides read as the line is parsed set the members of both.
bool RepeatsAGroup(const std::string& line)
{
    struct TKeys : nlohmann::json_sax<TJson> {
        std::vector<std::vector<std::string>> Open;
        std::string Last;
        bool Repeated = false;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return Start(); }
        bool key(string_t& name) override
        {
            Open.back().push_back(name);
            Last = name;
            return true;
        }
        bool end_object() override
        {
            Open.pop_back();
            return true;
        }
        bool start_array(std::size_t) override { return Start(); }
        bool Start()
        {
            if (!Open.empty() && std::count(Open.back().begin(), Open.back().end(), Last) > 1)
                Repeated = true;
            Open.emplace_back();
            return true;
        }
        bool end_array() override
        {
            Open.pop_back();
            return true;
        }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
        {
            return false;
        }
    } keys;
    TJson::sax_parse(line, &keys);
    return keys.Repeated;
}

TOutcome ReadLine(const TPMData& base, const std::string& line, TJsonReading how)
{
    TPMData record = base;
    TOutcome out;
    try {
        InputsFromJsonBy(how, record, line, &out.Id);
        out.Record = RecordImage(record);
    } catch (const std::exception& e) {
        out.Error = e.what();
    }
    return out;
}

// Through InputsFromJson, with and without the scanner: the same record to the bit, the same id text,
// the same error text. The record as the reader sets it from the whole document is the same too (its
// id text and its wording of a syntax error may differ: it keeps no token text and no path).
TEST(JsonScanner, SetsTheRecordAndIdTheParserSets)
{
    TPMData base;
    base.ResetRecord();
    base.LoadProject(std::string(PELMARK_BIN_DIR) + "/" + kExampleProjectName);
    int accepted = 0, refused = 0;
    for (const std::string& line : TestLines()) {
        const TOutcome scanned = ReadLine(base, line, TJsonReading::Scanned);
        const TOutcome parsed = ReadLine(base, line, TJsonReading::ParserEvents);
        const TOutcome whole = ReadLine(base, line, TJsonReading::WholeDocument);
        ASSERT_EQ(scanned.Error, parsed.Error) << line;
        ASSERT_EQ(scanned.Id, parsed.Id) << line;
        ASSERT_EQ(scanned.Record, parsed.Record) << line;
        ASSERT_EQ(scanned.Error.empty(), whole.Error.empty()) << line << ": " << scanned.Error << whole.Error;
        if (scanned.Error.empty() && !RepeatsAGroup(line)) {
            ASSERT_EQ(scanned.Record, whole.Record) << line;
        }
        ++(parsed.Error.empty() ? accepted : refused);
    }
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 500);
}

}  // namespace
