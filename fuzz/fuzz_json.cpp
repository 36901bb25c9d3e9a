// Feeds arbitrary text to the batch tool's JSON readers, in-process: as the document `import`
// turns into a project, and as one case line of a `study` over the new-project state. A refusal
// naming what is wrong is the expected outcome; a crash, a sanitizer report or another exception
// is a finding. What `import` accepts must be written as a project that reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/model/JsonRecord.h"
#include "cli/model/Study.h"
#include "cli/model/StudyFields.h"
#include "core/PMClasses.h"

namespace {

void Import(const std::string& json)
{
    TPMData record;
    try {
        InputsFromJson(record, json);
    } catch (const EPelmarkError&) {
        return;
    }
    const std::vector<std::uint8_t> saved = record.SaveProjectToBytes();
    TPMData again;
    again.LoadProjectFromBytes(saved);
    if (again.SaveProjectToBytes() != saved)
        std::abort();
    (void)RecordToJson(again);
}

void StudyCase(const std::string& line)
{
    static const TPMData base = [] {
        TPMData defaults;
        defaults.LoadDefaults();
        return defaults;
    }();
    static const std::vector<TStudyField> fields = ResolveStudyFields(DefaultStudyFieldNames());
    TPMData work;
    try {
        (void)ComputeStudyCase(work, base, line);
    } catch (const EPelmarkError&) {
        return;
    }
    for (const TStudyField& field : fields)
        (void)field.Text(work);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Import(text);
    StudyCase(text);
    return 0;
}
