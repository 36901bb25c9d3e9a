// Studies through the library: every case as `show` computes it, bad lines, threads.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <unistd.h>

#include "cli/model/JsonRecord.h"
#include "cli/model/ProjectLoading.h"
#include "cli/model/RecordPaths.h"
#include "cli/model/Study.h"
#include "core/AppPaths.h"
#include "core/PMClasses.h"

namespace {

namespace fs = std::filesystem;
using TJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

const std::string kBasePath = std::string(PELMARK_BIN_DIR) + "/" + kExampleProjectName;

TPMData LoadBase()
{
    TPMData base;
    base.ResetRecord();
    base.LoadProject(kBasePath);
    return base;
}

// A random case over the inputs a study varies, with values off the displayed decimals and
// outside the input limits, so that clamping and rounding take part; now and then the other
// unit system, another shape, or a design switched off.
std::string RandomCase(std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0, 1);
    auto in = [&](double lo, double hi) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", lo + (hi - lo) * u(rng));
        return std::string(text);
    };
    std::string c = "{\"B\": " + in(0.2, 20) + ", \"Df\": " + in(0.5, 12) + ", \"Phi\": " + in(-2, 45) +
                    ", \"C\": " + in(0, 1500) + ", \"Gamma\": " + in(80, 160);
    const double pick = u(rng);
    if (pick < 0.1)
        c += ", \"Units\": 1";
    else if (pick < 0.2)
        c += ", \"Shape\": " + std::to_string(rng() % 4);
    c += ", \"Square\": {\"FootingDim1\": " + in(40, 200) + ", \"FootingThickness\": " + in(10, 40) +
         ", \"AxialDeadLoad\": " + in(20, 400) + ", \"NumBars1\": " + in(1, 30) +
         (pick > 0.95 ? ", \"UseSquareReinforcement\": 0}" : "}");
    c += ", \"Stability\": {\"Pedestals\": [{\"PzD\": -" + in(0, 400) + ", \"PzL\": -" + in(0, 200) +
         ", \"HxW\": " + in(-20, 20) + "}]}";
    c += ", \"Continuous\": {\"LoadCases\": [{\"Pdl\": " + in(0, 3000) + "}]}}";
    return c;
}

// `show FILE` of the base with the case's overrides, as a file written like `import` writes one.
TJson ShowOfCase(const TPMData& base, const std::string& overrides, const fs::path& file)
{
    TPMData written = base;
    InputsFromJson(written, overrides);
    written.SaveProject(file.string());
    TPMData shown;
    const std::string error = LoadAndCompute(shown, file.string(), TLoadMode::AsShown);
    return TJson::parse(RecordToJson(shown, error));
}

const TJson& AtPath(const TJson& object, const std::string& path)
{
    const TJson* node = &object;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find_first_of(".[", start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            node = &node->at(path.substr(start, end - start));
        if (end < path.size() && path[end] == '[') {
            const std::size_t close = path.find(']', end);
            node = &node->at(std::stoul(path.substr(end + 1, close - end - 1)));
            end = close + 1;
        }
        start = end + (end < path.size() && path[end] == '.' ? 1 : 0);
    }
    return *node;
}

std::vector<std::string> AllNumericPaths()
{
    std::vector<std::string> paths;
    for (const TRecordField& field : RecordFields())
        paths.push_back(field.Path);
    return paths;
}

TEST(Study, EveryCaseEqualsShowOfTheSameCase)
{
    const TPMData base = LoadBase();
    const std::vector<std::string> paths = AllNumericPaths();
    std::vector<std::string> names = paths;
    names.push_back("Square.Checks.AllPass");
    const TStudy study(base, ResolveStudyFields(names));
    const fs::path file =
        fs::temp_directory_path() / ("pelmark-study-" + std::to_string(::getpid()) + ".kpm");

    std::mt19937 rng(20261210);
    TWorkingRecord work = study.WorkingRecord();
    int mismatches = 0;
    for (int n = 1; n <= 2000 && mismatches < 10; ++n) {
        const std::string overrides = RandomCase(rng);
        const TJson line = TJson::parse(study.CaseLine(overrides, n, work));
        const TJson show = ShowOfCase(base, overrides, file);
        ASSERT_EQ(line.at("line"), n);
        EXPECT_EQ(line.contains("error"), show.contains("error")) << overrides;
        for (const std::string& path : paths) {
            if (line.at(path) != AtPath(show, path) && ++mismatches <= 10)
                ADD_FAILURE() << "case " << overrides << "\n"
                              << path << ": study " << static_cast<double>(line.at(path).get<long double>())
                              << ", show " << static_cast<double>(AtPath(show, path).get<long double>());
        }
        // A verdict applies exactly when the square footing design ran.
        const TJson& square = show.at("Square");
        EXPECT_EQ(line.at("Square.Checks.AllPass").is_null(), square.at("UseSquareReinforcement") == 0)
            << overrides;
    }
    fs::remove(file);
}

// A case computed on a thread's working record, after any other case, leaves every field as a fresh
// copy of the base computing the same case does: the restore between cases leaves out only what
// the cycle writes on every run. The chain mixes random cases with ones that switch parts of the
// computation off and on, a refused line and a case whose computation fails.
TEST(Study, ACaseOnTheWorkingRecordEqualsTheCaseOnAFreshCopy)
{
    TPMData base = LoadBase();
    base.ClearLogo();
    const TStudy study(base, ResolveStudyFields({"QallVesic"}));
    TWorkingRecord work = study.WorkingRecord();
    const TPMData start = work.Record();  // the study's base, its table written once
    const std::string special[] = {
        R"({"Square": {"UseSquareReinforcement": 0}})",
        R"({"Square": {"Fc": 0}})",
        R"({"Square": {"Sds": 1.1, "ColumnLoads": [{"M1": 40}, {}, {}, {}, {"M1": 300, "V2": 20}]}})",
        R"({"Square": {"ServiceOff": 5, "StrengthOff": 9}})",
        R"({"Continuous": {"UseContinuousReinforcement": 0}})",
        R"({"Continuous": {"UseContinuousReinforcement": 1}, "Shape": 0})",
        R"({"Stability": {"StabL": 0}})",
        R"({"Stability": {"PedestalCount": 0}})",
        R"({"AllowNetBearing": 7.5})",
        R"({"Organization": "Other", "B": 9})",
        R"({"B": "nine"})",
        R"({"Df": 1e300, "Units": 1, "C": -5})",
    };
    std::mt19937 rng(20261213);
    int compared = 0;
    for (int n = 0; n < 1500 && !HasFailure(); ++n) {
        const std::string overrides = rng() % 4 == 0 ? special[rng() % std::size(special)] : RandomCase(rng);
        TPMData fresh;
        std::string freshError;
        bool refused = false;
        try {
            freshError = ComputeStudyCase(fresh, start, overrides);
        } catch (const EPelmarkError&) {
            refused = true;
        }
        std::string error;
        try {
            error = ComputeStudyCaseInPlace(work.Record(), overrides);
        } catch (const EPelmarkError&) {
            EXPECT_TRUE(refused) << overrides;
            work.RestoreWhole();
            continue;
        }
        ASSERT_FALSE(refused) << overrides;
        EXPECT_EQ(error, freshError) << overrides;
        EXPECT_EQ(RecordToJson(work.Record(), error), RecordToJson(fresh, freshError))
            << "case " << n << ": " << overrides;
        ++compared;
        if (error.empty())
            work.Restore();
        else
            work.RestoreWhole();
    }
    EXPECT_GT(compared, 1000);
}

// The line of a case written from a fresh copy of the base, field by field, in the study's format:
// numbers as std::to_chars writes them (the shortest text that reads back as the value), integers
// in decimal, not-finite values as null, verdicts by the model's checks of the record.
std::string ReferenceLine(const TPMData& base, const std::vector<std::string>& names,
                          const std::string& overrides, long long lineNumber)
{
    std::string line = "{\"line\": " + std::to_string(lineNumber), id, error;
    TPMData record;
    try {
        error = ComputeStudyCase(record, base, overrides, &id);
    } catch (const EPelmarkError& refused) {
        return line + (id.empty() ? "" : ", \"id\": " + id) +
               ", \"error\": " + JsonQuotedText(refused.what()) + "}";
    }
    if (!id.empty())
        line += ", \"id\": " + id;
    for (const std::string& name : names) {
        line += ", " + JsonQuotedText(name) + ": ";
        const TRecordField* field = FindRecordField(name);
        if (field == nullptr) {
            line += ResolveStudyField(name).Text(record);
            continue;
        }
        const long double value = FieldValue(record, *field);
        if (field->Type == TFieldType::Int32 || field->Type == TFieldType::Byte) {
            line += std::to_string(static_cast<long long>(value));
        } else if (!std::isfinite(value)) {
            line += "null";
        } else {
            char text[64];
            line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
        }
    }
    if (!error.empty())
        line += ", \"error\": " + JsonQuotedText(error);
    return line + "}";
}

// Every line of a study, byte for byte, is the line written from a fresh copy of the base: the
// working records, the copied number texts and the threads change nothing in what is written.
TEST(Study, EveryLineIsTheLineOfTheCaseOnAFreshCopy)
{
    TPMData base = LoadBase();
    base.ClearLogo();
    std::vector<std::string> names = DefaultStudyFieldNames();
    for (const char* extra : {"Units", "Square.QServiceCombination", "Square.Combinations[2].QMax",
                              "Square.Combinations[20].Pu", "Stability.Iterations[3].X", "Date"})
        names.push_back(extra);
    const TStudy study(base, ResolveStudyFields(names));
    const std::string special[] = {
        R"({"Square": {"UseSquareReinforcement": 0}, "id": 4})",
        R"({"Square": {"Sds": 1.1, "ColumnLoads": [{}, {}, {}, {}, {"M1": 300, "V2": 20}]}})",
        R"({"Continuous": {"UseContinuousReinforcement": 0}})",
        R"({"Stability": {"StabL": 0}, "id": "s"})",
        R"({"B": "nine", "id": [1]})",
        R"({"Df": 1e300, "Units": 1, "C": -5})",
    };
    std::mt19937 rng(1213);
    std::vector<std::string> cases;
    std::string input;
    for (int n = 0; n < 3000; ++n) {
        cases.push_back(rng() % 8 == 0 ? special[rng() % std::size(special)] : RandomCase(rng));
        input += cases.back() + "\n";
    }
    std::istringstream in(input);
    std::ostringstream out;
    ASSERT_EQ(study.Run(in, out, 2), 3000);
    std::istringstream written(out.str());
    std::string line;
    int mismatches = 0;
    for (std::size_t i = 0; i < cases.size() && mismatches < 5; ++i) {
        ASSERT_TRUE(std::getline(written, line));
        const std::string expected = ReferenceLine(base, names, cases[i], static_cast<long long>(i) + 1);
        if (line != expected) {
            ++mismatches;
            ADD_FAILURE() << "case " << cases[i] << "\nstudy:     " << line << "\nreference: " << expected;
        }
    }
}

// Numeric overrides are read as the text is parsed; an "error" member (a text) sends the same
// document to the reader that visits the record. Both must set the same record, nulls, whole
// numbers and nested groups included.
TEST(Study, ParsedOverridesSetWhatTheReaderSets)
{
    const TPMData base = LoadBase();
    std::mt19937 rng(11);
    std::vector<std::string> cases;
    for (int n = 0; n < 300; ++n)
        cases.push_back(RandomCase(rng));
    cases.push_back(R"({"Phi": null, "Units": 1, "Square": {"RebarFamily": 2, "FootingBarSize": 16}})");
    cases.push_back(R"({"Stability": {"PedestalCount": 2, "Pedestals": [{"PzD": -5}, {"PzL": -7e1}]}})");
    for (const std::string& overrides : cases) {
        TPMData parsed = base, read = base;
        InputsFromJson(parsed, overrides);
        InputsFromJson(read,
                       overrides.substr(0, overrides.rfind('}')) + R"(, "error": "read by the reader"})");
        ASSERT_EQ(RecordToJson(parsed), RecordToJson(read)) << overrides;
    }
}

TEST(Study, BadLinesGetAnErrorNamingTheFieldAndTheStudyGoesOn)
{
    const TPMData base = LoadBase();
    const TStudy study(base, ResolveStudyFields({"QallVesic", "Square.Checks.QService"}));
    const std::string input = "{\"Phi\": 32}\n"
                              "{\"Phi\": 32\n"
                              "{\"Phi\": \"thirty\"}\n"
                              "{\"Square\": {\"Fcc\": 4}}\n"
                              "{\"Stability\": {\"Pedestals\": [{\"PzD\": true}]}}\n"
                              "\n"
                              "[1, 2]\n"
                              "{\"Phi\": 32}\r\n";
    std::istringstream in(input);
    std::ostringstream out;
    EXPECT_EQ(study.Run(in, out, 2), 7);

    std::vector<TJson> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(TJson::parse(line));
    ASSERT_EQ(lines.size(), 7u);
    const int numbers[] = {1, 2, 3, 4, 5, 7, 8};  // the blank line 6 is no case
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].at("line"), numbers[i]);
    EXPECT_FALSE(lines[0].contains("error"));
    TJson first = lines[0], last = lines[6];  // the same case, the second with a CR LF ending
    first.erase("line");
    last.erase("line");
    EXPECT_EQ(first, last);
    EXPECT_NE(lines[1].at("error").get<std::string>().find("not a JSON document"), std::string::npos);
    EXPECT_NE(lines[2].at("error").get<std::string>().find("\"Phi\""), std::string::npos);
    EXPECT_NE(lines[3].at("error").get<std::string>().find("\"Square.Fcc\""), std::string::npos);
    EXPECT_NE(lines[4].at("error").get<std::string>().find("\"Stability.Pedestals[0].PzD\""),
              std::string::npos);
    EXPECT_NE(lines[5].at("error").get<std::string>().find("must be an object"), std::string::npos);
    for (int i : {1, 2, 3, 4, 5})
        EXPECT_FALSE(lines[static_cast<std::size_t>(i)].contains("QallVesic")) << i;
}

// The "id" of a line, whatever its JSON value, comes back in its output line and sets nothing: the
// line computes what the same line without it computes. A structured id and a text field in the
// same line take the reader's path, scalars the parser's.
TEST(Study, TheIdOfALineIsEchoedAndSetsNothing)
{
    const TPMData base = LoadBase();
    const TStudy study(base,
                       ResolveStudyFields({"QallVesic", "Stability.FSSlidingX", "Square.Checks.AllPass"}));
    TWorkingRecord work = study.WorkingRecord();
    const TJson plain = TJson::parse(study.CaseLine(R"({"B": 7.5, "Phi": 31})", 1, work));
    for (const char* id :
         {"17", "-4", "18446744073709551615", "1.25e300", "0.1000000000000000000001",
          R"("run-7/case \"12\" \u00e9")", "true", "null", R"({"run": [1, "b"], "at": {}})", "[]"}) {
        for (const std::string& extra : {std::string(), std::string(R"(, "Organization": "Acme")")}) {
            const std::string input =
                std::string(R"({"B": 7.5, "id": )") + id + R"(, "Phi": 31)" + extra + "}";
            TJson line = TJson::parse(study.CaseLine(input, 1, work));
            ASSERT_TRUE(line.contains("id")) << input;
            EXPECT_EQ(line.at("id"), TJson::parse(id)) << input;
            line.erase("id");
            EXPECT_EQ(line, plain) << input;
        }
    }
    // A bad line keeps its id beside the error; without an id the member is absent.
    const TJson bad = TJson::parse(study.CaseLine(R"({"id": "x9", "Phi": "thirty"})", 2, work));
    EXPECT_EQ(bad.at("id"), "x9");
    EXPECT_NE(bad.at("error").get<std::string>().find("\"Phi\""), std::string::npos);
    EXPECT_FALSE(plain.contains("id"));
    // Outside a study an "id" is no field of the record.
    TPMData record;
    EXPECT_THROW(InputsFromJson(record, R"({"id": 3})"), EPelmarkError);
}

// Two studies on one thread, each field in the other's place: where the values agree (nulls here),
// each line names its own field, not the one the other study wrote before with the same value.
TEST(Study, StudiesOnOneThreadWriteTheirOwnKeys)
{
    const TPMData base = LoadBase();
    const std::vector<std::string> names = {"Stability.FSUplift", "Square.Combinations[38].Pu"};
    for (int round = 0; round < 2; ++round)
        for (std::size_t first = 0; first < names.size(); ++first) {
            const std::string& name = names[(first + round) % names.size()];
            const TStudy study(base, ResolveStudyFields({name}));
            TWorkingRecord work = study.WorkingRecord();
            const TJson line = TJson::parse(study.CaseLine("{}", 1, work));
            EXPECT_TRUE(line.contains(name)) << line.dump();
            EXPECT_TRUE(line.at(name).is_null()) << line.dump();
        }
}

TEST(Study, TwoThreadsWriteWhatOneThreadWrites)
{
    const TPMData base = LoadBase();
    const TStudy study(base, ResolveStudyFields(DefaultStudyFieldNames()));
    std::mt19937 rng(7);
    std::string input;
    for (int n = 0; n < 9000; ++n)  // more than one batch of lines
        input += (n == 4000 ? std::string("{\"B\": []}") : RandomCase(rng)) + "\n";
    std::string outputs[2];
    for (unsigned threads : {1u, 2u}) {
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_EQ(study.Run(in, out, threads), 9000);
        outputs[threads - 1] = out.str();
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0].find("{\"line\": 4001, \"error\": "), std::string::npos);
}

// A document the parser refuses is the system's own error naming the field, however it ends.
TEST(Study, ASyntaxErrorInADocumentNamesItsField)
{
    struct Case {
        const char* Json;
        const char* Message;
    };
    for (const Case& c :
         {Case{R"({"VertSpacing"i})", "field \"VertSpacing\": not a JSON document"},
          Case{R"({"Organization": "x", "B" 2})", "field \"B\": not a JSON document"},
          Case{R"({"Organization": "x" "B": 2})", "after field \"Organization\": not a JSON"},
          // A number beyond every type, found by fuzzing: the parser's own exception escaped.
          Case{R"({"Organization": "x", "B": 1e40400})", "field \"B\": not a JSON document: a number"}}) {
        TPMData record;
        try {
            InputsFromJson(record, c.Json);
            ADD_FAILURE() << c.Json << " was accepted";
        } catch (const EPelmarkError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Json << ": " << e.what();
        }
    }
}

TEST(StudyFields, DefaultsResolveAndUnknownNamesAreRefused)
{
    for (const std::string& name : DefaultStudyFieldNames())
        EXPECT_NO_THROW(ResolveStudyField(name)) << name;
    for (const std::string& name : VerdictNames())
        EXPECT_NE(std::find(DefaultStudyFieldNames().begin(), DefaultStudyFieldNames().end(), name),
                  DefaultStudyFieldNames().end())
            << name;
    for (const char* bad : {"Square.Nope", "Organization", "Stability.Pedestals[4].PzD", "Checks"})
        EXPECT_THROW(ResolveStudyField(bad), EPelmarkError) << bad;
}

}  // namespace
