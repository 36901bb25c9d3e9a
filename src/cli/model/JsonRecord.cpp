#include "cli/model/JsonRecord.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/model/Base64.h"
#include "cli/model/JsonScanner.h"
#include "cli/model/RecordPaths.h"
#include "core/Cp1252.h"
#include "core/PMClasses.h"
#include "core/ProjectFileIO.h"
#include "design/InputEnumerations.h"

namespace {

template <class T> struct IsStdArray : std::false_type {
};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {
};

}  // namespace

std::string JsonNumberText(long double v)
{
    if (!std::isfinite(v))
        return "null";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

std::string JsonQuotedText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// At most this many characters of a faulty token are shown.
constexpr std::size_t kShownTokenLength = 40;

std::string Shortened(const std::string& token)
{
    return token.size() <= kShownTokenLength ? token : token.substr(0, kShownTokenLength) + "...";
}

// Why a document does not parse: the parser's error at its byte, with the field whose value was
// being read (valuePending) or the one read last; no field when none was read.
std::string SyntaxErrorText(std::size_t position, const std::string& token, int errorId,
                            const std::string& field, bool valuePending)
{
    constexpr int kNumberOverflow = 406;  // the parser's error id for a number beyond every type
    const char* what = errorId == kNumberOverflow ? "a number out of range" : "a syntax error";
    const std::string text = "not a JSON document: " + std::string(what) + " at byte " +
                             std::to_string(position) + " near '" + Shortened(token) + "'";
    if (field.empty())
        return text;
    return (valuePending ? "field \"" : "after field \"") + field + "\": " + text;
}

std::string QuoteText(const std::string& text)
{
    return JsonQuotedText(text);
}

class TJsonWriter {
  public:
    explicit TJsonWriter(int indent) : Indent(indent) {}

    template <class T> void Input(const char* name, T& value) { Member(name, value); }
    template <class T> void Result(const char* name, T& value) { Member(name, value); }
    template <class G> void Group(const char* name, G& group)
    {
        Key(name);
        Object(group);
    }
    template <class T, std::size_t N> void Array(const char* name, std::array<T, N>& items)
    {
        Key(name);
        Out += "[";
        for (std::size_t i = 0; i < N; ++i) {
            if (i)
                Out += ",";
            Newline(Indent + 1);
            TJsonWriter inner(Indent + 1);
            inner.Object(items[i]);
            Out += inner.Out;
        }
        Newline(Indent);
        Out += "]";
    }

    template <class G> void Object(G& group)
    {
        Out += "{";
        TJsonWriter inner(Indent + 1);
        group.VisitFields(inner);
        Out += inner.Out;
        if (!inner.Out.empty())
            Newline(Indent);
        Out += "}";
    }

    void RawMember(const char* name, const std::string& text)
    {
        Key(name);
        Out += text;
    }

    std::string Out;

  private:
    int Indent;
    bool First = true;

    void Newline(int level)
    {
        Out += "\n";
        Out.append(static_cast<std::size_t>(level) * 2, ' ');
    }

    void Key(const char* name)
    {
        if (!First)
            Out += ",";
        First = false;
        Newline(Indent);
        Out += QuoteText(name);
        Out += ": ";
    }

    template <class T> void Member(const char* name, T& value)
    {
        Key(name);
        Out += ValueText(value);
    }

    static std::string ValueText(const std::string& v) { return QuoteText(v); }
    static std::string ValueText(const std::vector<std::uint8_t>& v) { return QuoteText(EncodeBase64(v)); }
    static std::string ValueText(long double v) { return JsonNumberText(v); }
    static std::string ValueText(double v) { return JsonNumberText(v); }
    static std::string ValueText(std::int32_t v) { return std::to_string(v); }
    static std::string ValueText(std::uint8_t v) { return std::to_string(v); }
    template <class T, std::size_t N> static std::string ValueText(std::array<T, N>& items)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < N; ++i)
            text += (i ? ", " : "") + ValueText(items[i]);
        return text + "]";
    }
};

using TJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

// The names of a group's fields, one level deep.
struct TNameCollector {
    std::vector<std::string_view> Names;
    template <class T> void Input(const char* name, T&) { Names.push_back(name); }
    template <class T> void Result(const char* name, T&) { Names.push_back(name); }
    template <class G> void Group(const char* name, G&) { Names.push_back(name); }
    template <class T, std::size_t N> void Array(const char* name, std::array<T, N>&)
    {
        Names.push_back(name);
    }
};

class TJsonReader {
  public:
    TJsonReader(const TJson& object, std::string prefix) : Object(object), Prefix(std::move(prefix))
    {
        if (!Object.is_object())
            Fail(Prefix.empty() ? std::string("the document") : Prefix, "must be an object");
    }

    template <class T> void Input(const char* name, T& value)
    {
        if (const TJson* j = Take(name))
            Read(Path(name), *j, value);
    }
    template <class T> void Result(const char*, T&) {}
    template <class G> void Group(const char* name, G& group)
    {
        const TJson* j = Take(name);
        if (!j)
            return;
        TJsonReader inner(*j, Path(name));
        group.VisitFields(inner);
        inner.CheckUnknown(group);
    }
    template <class T, std::size_t N> void Array(const char* name, std::array<T, N>& items)
    {
        const TJson* it = Take(name);
        if (!it)
            return;
        if (!it->is_array() || it->size() > N)
            Fail(Path(name), "must be an array of at most " + std::to_string(N) + " objects");
        for (std::size_t i = 0; i < it->size(); ++i) {
            TJsonReader inner((*it)[i], Path(name) + "[" + std::to_string(i) + "]");
            items[i].VisitFields(inner);
            inner.CheckUnknown(items[i]);
        }
    }

    // Every member must be a field of the group. Each member read is a distinct field, so only
    // when some were not read are the group's names gathered to find the stranger.
    template <class G> void CheckUnknown(G& group, const std::vector<std::string>& alsoAllowed = {}) const
    {
        if (Found == Object.size())
            return;
        TNameCollector names;
        group.VisitFields(names);
        for (auto it = Object.begin(); it != Object.end(); ++it) {
            bool known = false;
            for (std::string_view k : names.Names)
                known = known || k == it.key();
            for (const std::string& k : alsoAllowed)
                known = known || k == it.key();
            if (!known)
                Fail(Path(it.key()), "is not a field of the record");
        }
    }

  private:
    const TJson& Object;
    std::string Prefix;
    std::size_t Found = 0;  // members of the object read so far

    // The member of this name; once every member is read no more are looked up.
    const TJson* Take(const char* name)
    {
        if (Found == Object.size())
            return nullptr;
        auto it = Object.find(name);
        if (it == Object.end())
            return nullptr;
        ++Found;
        return &*it;
    }

    std::string Path(const std::string& name) const { return Prefix.empty() ? name : Prefix + "." + name; }

    [[noreturn]] static void Fail(const std::string& field, const std::string& what)
    {
        throw EPelmarkError("field \"" + field + "\" " + what);
    }

    static void Read(const std::string& field, const TJson& j, long double& v)
    {
        if (j.is_null())
            v = NaN();
        else if (j.is_number())
            v = Finite(field, j.get<long double>());
        else
            Fail(field, "must be a number or null");
    }
    static void Read(const std::string& field, const TJson& j, double& v)
    {
        if (!j.is_number())
            Fail(field, "must be a number");
        v = Finite(field, j.get<double>());
    }
    // A number beyond the field's type becomes an infinity on parsing, which no field takes.
    template <class F> static F Finite(const std::string& field, F v)
    {
        if (!std::isfinite(v))
            Fail(field, "must be a finite number");
        return v;
    }
    template <class I> static void ReadInteger(const std::string& field, const TJson& j, I& v)
    {
        if (!j.is_number_integer())
            Fail(field, "must be a whole number");
        const std::int64_t n = j.get<std::int64_t>();
        if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max())
            Fail(field, "is out of range");
        v = static_cast<I>(n);
    }
    static void Read(const std::string& field, const TJson& j, std::int32_t& v) { ReadInteger(field, j, v); }
    static void Read(const std::string& field, const TJson& j, std::uint8_t& v) { ReadInteger(field, j, v); }
    static void Read(const std::string& field, const TJson& j, std::string& v)
    {
        if (!j.is_string())
            Fail(field, "must be a text");
        const std::string& text = j.get_ref<const std::string&>();
        const std::string tooLong = "is longer than " + std::to_string(kMaxTextBytes) + " characters";
        if (text.size() > 3 * kMaxTextBytes)  // no character of the code page takes more than 3 bytes
            Fail(field, tooLong);
        if (!FitsCp1252(text))
            Fail(field, "holds a character that a project file cannot store (Windows-1252)");
        if (Utf8ToCp1252(text).size() > kMaxTextBytes)
            Fail(field, tooLong);
        v = text;
    }
    static void Read(const std::string& field, const TJson& j, std::vector<std::uint8_t>& v)
    {
        if (!j.is_string())
            Fail(field, "must be a base64 text");
        std::vector<std::uint8_t> bytes;
        if (!DecodeBase64(j.get<std::string>(), bytes))
            Fail(field, "is not valid base64");
        v = std::move(bytes);
    }
};

// The numeric members of an override document, read as the text is parsed and each matched to its
// record field by path, without building the document or visiting the record: a study's few
// overrides cost a few lookups. Anything this does not take as it is (a text, a field it does not
// know, a value of the wrong kind, an empty group, a syntax error) leaves the document to the
// reader, which sets texts and names the faulty field.
class TNumericOverrides {
  public:
    // False when the document needs the reader; nothing is set then.
    // With `takeId`, a top-level "id" member holding a scalar is kept in Id as its JSON text.
    // A plain document is scanned; any other (or with `scan` false, every one) goes to the parser.
    bool Apply(TPMData& data, const std::string& json, bool takeId, bool scan)
    {
        Restart(takeId);
        const TScanOutcome outcome = scan ? Scanner.Scan(json, *this) : TScanOutcome::Beyond;
        if (outcome == TScanOutcome::Stopped)
            return false;
        if (outcome == TScanOutcome::Beyond) {
            Restart(takeId);
            if (!TJson::sax_parse(json, this) || Refused)
                return false;
        }
        char* base = reinterpret_cast<char*>(&data);
        for (const TValue& v : Pending) {
            char* at = base + v.Field->Offset;
            switch (v.Field->Type) {
            case TFieldType::Real:
                *reinterpret_cast<long double*>(at) = v.Number;
                break;
            case TFieldType::Double:
                *reinterpret_cast<double*>(at) = static_cast<double>(v.Number);
                break;
            case TFieldType::Int32:
                *reinterpret_cast<std::int32_t*>(at) = static_cast<std::int32_t>(v.Integer);
                break;
            case TFieldType::Byte:
                *reinterpret_cast<std::uint8_t*>(at) = static_cast<std::uint8_t>(v.Integer);
                break;
            }
        }
        return true;
    }

    // The parser's events.
    bool null() { return IdPending ? IdValue("null") : Number(NaN(), 0, false, true); }
    bool boolean(bool b) { return IdPending ? IdValue(b ? "true" : "false") : Refuse(); }
    bool number_integer(std::int64_t n)
    {
        if (IdPending)
            return IdValue(std::to_string(n));
        return Number(static_cast<long double>(n), n, true, false);
    }
    bool number_unsigned(std::uint64_t n)
    {
        if (IdPending)
            return IdValue(std::to_string(n));
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Refuse();
        return number_integer(static_cast<std::int64_t>(n));
    }
    bool number_float(long double x, std::string_view text)
    {
        if (IdPending)
            return IdValue(std::string(text));
        return std::isfinite(x) ? Number(x, 0, false, false) : Refuse();  // the reader names the field
    }
    bool string(std::string& text) { return IdPending ? IdValue(JsonQuotedText(text)) : Refuse(); }
    bool binary(std::vector<std::uint8_t>&) { return Refuse(); }
    bool start_object(std::size_t)
    {
        if (IdPending)
            return Refuse();  // the reader takes a structured id
        if (!Frames.empty()) {
            TFrame& outer = Frames.back();
            if (outer.Array) {
                char digits[16];
                const auto written = std::to_chars(digits, digits + sizeof digits, outer.Items++);
                PathSize = outer.PathLength;
                Append("[", 1);
                Append(digits, static_cast<std::size_t>(written.ptr - digits));
                Append("]", 1);
            } else if (!outer.KeyPending) {
                return Refuse();
            }
            outer.KeyPending = false;
        }
        Frames.push_back({false, PathSize, 0, false, 0});
        return true;
    }
    bool key(std::string_view name)
    {
        TFrame& f = Frames.back();
        PathSize = f.PathLength;
        if (PathSize != 0)
            Append(".", 1);
        Append(name.data(), name.size());
        f.KeyPending = true;
        ++f.Members;
        IdPending = TakeId && Frames.size() == 1 && name.size() == 2 && name[0] == 'i' && name[1] == 'd';
        return true;
    }
    bool end_object()
    {
        const bool empty = Frames.back().Members == 0;
        Frames.pop_back();
        return empty ? Refuse() : true;
    }
    bool start_array(std::size_t)
    {
        if (IdPending || Frames.empty() || Frames.back().Array || !Frames.back().KeyPending)
            return Refuse();  // only groups hold arrays of groups
        Frames.back().KeyPending = false;
        Frames.push_back({true, PathSize, 0, false, 0});
        return true;
    }
    bool end_array()
    {
        const bool empty = Frames.back().Items == 0;
        Frames.pop_back();
        return empty ? Refuse() : true;
    }
    template <class E> bool parse_error(std::size_t position, const std::string& token, const E& error)
    {
        const bool inField = !Frames.empty() && PathSize != 0;
        SyntaxError =
            SyntaxErrorText(position, token, error.id, inField ? Path.substr(0, PathSize) : std::string(),
                            inField && Frames.back().KeyPending);
        return Refuse();
    }

    // Why the last document did not parse, naming the field whose value was being read; empty when
    // it parsed.
    std::string SyntaxError;
    std::string Id;  // the JSON text of the taken id, empty without one

  private:
    struct TFrame {
        bool Array;
        std::size_t PathLength;  // the path up to this group or array
        int Items;               // an array's items so far
        bool KeyPending;         // a group's key waits for its value
        int Members;             // a group's members so far
    };
    struct TValue {
        const TRecordField* Field;
        long double Number;
        std::int64_t Integer;
    };
    TPlainJsonScanner<TNumericOverrides> Scanner;
    std::vector<TValue> Pending;
    std::vector<TFrame> Frames;
    // The path of the member being read ("Stability.Pedestals[0].PzD") is Path's first PathSize
    // characters; the rest is room, so that a key costs no call into the string's code.
    std::string Path;
    std::size_t PathSize = 0;
    // The fields found for the numbers of the documents before, by their place in the document:
    // a study's lines name the same fields in the same order, and a comparison costs less than a
    // lookup.
    std::vector<std::pair<std::string, const TRecordField*>> Recent;
    std::size_t Numbers = 0;  // the numbers of this document so far
    bool Refused = false;
    bool TakeId = false;
    bool IdPending = false;  // the top-level "id" key waits for its value

    void Restart(bool takeId)
    {
        TakeId = takeId;
        IdPending = false;
        Id.clear();
        Pending.clear();
        Frames.clear();
        PathSize = 0;
        Numbers = 0;
        SyntaxError.clear();
        Refused = false;
    }

    // The record field at the path, nullptr for none.
    const TRecordField* Field()
    {
        const std::string_view path(Path.data(), PathSize);
        const std::size_t place = Numbers++;
        if (place < Recent.size() && Recent[place].first == path)
            return Recent[place].second;
        if (place >= Recent.size())
            Recent.resize(place + 1);
        Recent[place].first.assign(path);
        Recent[place].second = FindRecordField(Recent[place].first);
        return Recent[place].second;
    }

    void Append(const char* text, std::size_t size)
    {
        if (PathSize + size > Path.size())
            Path.resize(2 * (PathSize + size));
        for (std::size_t i = 0; i < size; ++i)
            Path[PathSize + i] = text[i];
        PathSize += size;
    }

    bool IdValue(std::string text)
    {
        IdPending = false;
        Frames.back().KeyPending = false;
        Id = std::move(text);
        return true;
    }

    bool Refuse()
    {
        Refused = true;
        return false;  // stops the parse
    }

    // A value where a field's value stands: taken when the field is known and the value is of its kind.
    bool Number(long double x, std::int64_t n, bool integer, bool isNull)
    {
        if (Frames.empty() || Frames.back().Array || !Frames.back().KeyPending)
            return Refuse();
        Frames.back().KeyPending = false;
        const TRecordField* found = Field();
        if (!found)
            return Refuse();
        const TRecordField& field = *found;
        bool fits = false;
        switch (field.Type) {
        case TFieldType::Real:
            fits = true;
            break;
        case TFieldType::Double:
            fits = !isNull && std::isfinite(static_cast<double>(x));
            break;
        case TFieldType::Int32:
            fits = integer && n >= std::numeric_limits<std::int32_t>::min() &&
                   n <= std::numeric_limits<std::int32_t>::max();
            break;
        case TFieldType::Byte:
            fits = integer && n >= 0 && n <= std::numeric_limits<std::uint8_t>::max();
            break;
        }
        if (!fits)
            return Refuse();
        if (field.Input)  // result fields are ignored, as the reader ignores them
            Pending.push_back({&field, x, n});
        return true;
    }
};

}  // namespace

std::string RecordToJson(TPMData& data, const std::string& error)
{
    TJsonWriter writer(0);
    writer.Out += "{";
    TJsonWriter inner(1);
    data.VisitFields(inner);
    if (!error.empty())
        inner.RawMember("error", QuoteText(error));
    writer.Out += inner.Out;
    writer.Out += "\n}\n";
    return writer.Out;
}

namespace {

// Finds where a document stops parsing and names the field read last, for the refusal: a second
// pass that builds nothing, run only on a document the parser refused.
class TSyntaxLocator : public nlohmann::json_sax<TJson> {
  public:
    std::string Message;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Value(); }
    bool key(string_t& name) override
    {
        Field = name;
        KeyPending = true;
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return Value(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override
    {
        Message = SyntaxErrorText(position, token, error.id, Field, KeyPending);
        return false;
    }

  private:
    bool Value()
    {
        KeyPending = false;
        return true;
    }
    std::string Field;        // the member read last
    bool KeyPending = false;  // its value has not begun
};

TJson ParseDocument(const std::string& json)
{
    try {
        return TJson::parse(json);
    } catch (const TJson::exception&) {  // a syntax error, or a number beyond every type
        TSyntaxLocator locator;
        TJson::sax_parse(json, &locator);
        throw EPelmarkError(locator.Message.empty() ? "not a JSON document" : locator.Message);
    }
}

// A parsed value as compact JSON text; numbers keep the digits they were read with.
std::string CompactText(const TJson& j)
{
    switch (j.type()) {
    case TJson::value_t::object: {
        std::string text = "{";
        for (auto it = j.begin(); it != j.end(); ++it)
            text += (text.size() > 1 ? ", " : "") + JsonQuotedText(it.key()) + ": " + CompactText(it.value());
        return text + "}";
    }
    case TJson::value_t::array: {
        std::string text = "[";
        for (const TJson& item : j)
            text += (text.size() > 1 ? ", " : "") + CompactText(item);
        return text + "]";
    }
    case TJson::value_t::string:
        return JsonQuotedText(j.get_ref<const std::string&>());
    case TJson::value_t::boolean:
        return j.get<bool>() ? "true" : "false";
    case TJson::value_t::number_integer:
        return std::to_string(j.get<std::int64_t>());
    case TJson::value_t::number_unsigned:
        return std::to_string(j.get<std::uint64_t>());
    case TJson::value_t::number_float:
        return JsonNumberText(j.get<long double>());
    default:
        return "null";
    }
}

void SetInputsFromJson(TPMData& data, const std::string& json, std::string* id, TJsonReading how)
{
    thread_local TNumericOverrides numeric;
    if (how != TJsonReading::WholeDocument &&
        numeric.Apply(data, json, id != nullptr, how == TJsonReading::Scanned)) {
        if (id)
            *id = numeric.Id;
        return;
    }
    if (how != TJsonReading::WholeDocument && !numeric.SyntaxError.empty())
        throw EPelmarkError(numeric.SyntaxError);
    const TJson document = ParseDocument(json);
    if (id) {
        id->clear();
        if (document.is_object())
            if (const auto it = document.find("id"); it != document.end())
                *id = CompactText(*it);
    }
    TJsonReader reader(document, "");
    std::vector<std::uint8_t> logo = data.Logo;
    data.VisitFields(reader);
    reader.CheckUnknown(data,
                        id ? std::vector<std::string>{"error", "id"} : std::vector<std::string>{"error"});
    if (data.Logo != logo) {
        std::vector<std::uint8_t> jpeg = std::move(data.Logo);
        data.Logo = std::move(logo);
        data.SetLogo(jpeg);
    }
}

void CheckInputs(const TPMData& data)
{
    if (const std::optional<TEnumerationFault> fault = EnumerationFault(data))
        throw EPelmarkError("field \"" + fault->Field + "\" must be " + fault->Allowed);
    // The dead and live axial loads have fields of their own; a P beside them would be a second value.
    const TSquareFootingData& q = data.Square;
    if (q.ColumnLoads[ltDead].P != 0)
        throw EPelmarkError("field \"Square.ColumnLoads[0].P\" must be 0: the dead axial load is "
                            "\"Square.AxialDeadLoad\"");
    if (q.ColumnLoads[ltLive].P != 0)
        throw EPelmarkError("field \"Square.ColumnLoads[1].P\" must be 0: the live axial load is "
                            "\"Square.AxialLiveLoad\"");
}

}  // namespace

void InputsFromJson(TPMData& data, const std::string& json, std::string* id)
{
    InputsFromJsonBy(TJsonReading::Scanned, data, json, id);
}

void InputsFromJsonBy(TJsonReading how, TPMData& data, const std::string& json, std::string* id)
{
    SetInputsFromJson(data, json, id, how);
    CheckInputs(data);
}
