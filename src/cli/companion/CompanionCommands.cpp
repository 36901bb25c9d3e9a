// The commands that need the Qt libraries run in the companion executable pelmark-calc-qt beside
// this one, so that the model commands start without loading Qt. The companion prints its own
// messages; its exit status is this tool's.
#include "cli/CliCommand.h"
#include "cli/companion/ChildProcess.h"
#include "cli/gui/GuiCommandTexts.h"

namespace {

const char* const kCompanionName = "pelmark-calc-qt";

struct TCompanionRegistration {
    TCompanionRegistration()
    {
        for (TCliCommand command : GuiCommandTexts()) {
            const std::string name = command.Name;
            command.Run = [name](const std::vector<std::string>& args) {
                std::vector<std::string> forwarded{name};
                forwarded.insert(forwarded.end(), args.begin(), args.end());
                return RunAndWait(ExecutableFolder() + "/" + kCompanionName, forwarded);
            };
            CliCommands().push_back(std::move(command));
        }
    }
};

const TCompanionRegistration kRegistration;

}  // namespace
