// A file that cannot be read as a project, opened over a modified project by Open, from the recent
// projects list or by a drop, is reported and changes nothing: not the record, not the file name,
// not the modified mark, not a single control.
#include <QAbstractButton>
#include <QBuffer>
#include <QDateEdit>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "ControlStates.h"
#include "ProjectFixture.h"
#include "core/Units.h"
#include "support/JpegFrame.h"

namespace {

const QString kPrompt = "File is not saved. Do you want to save it now?";

enum class TPath { Open, Recent, Drop };
enum class TContent { Truncated, Png, LogoTooLarge };  // a project cut short, a picture, a logo bomb
struct TRefusedCase {
    const char* Name;
    TPath Path;
    TContent Content;
};
const TRefusedCase kRefusedCases[] = {
    {"TruncatedByOpen", TPath::Open, TContent::Truncated},
    {"PngByOpen", TPath::Open, TContent::Png},
    {"LogoTooLargeByOpen", TPath::Open, TContent::LogoTooLarge},
    {"TruncatedFromRecent", TPath::Recent, TContent::Truncated},
    {"PngFromRecent", TPath::Recent, TContent::Png},
    {"LogoTooLargeFromRecent", TPath::Recent, TContent::LogoTooLarge},
    {"TruncatedByDrop", TPath::Drop, TContent::Truncated},
    {"PngByDrop", TPath::Drop, TContent::Png},
};

class TRefusedFileTest : public TProjectTest, public ::testing::WithParamInterface<TRefusedCase> {
  protected:
    // An SI project with both reinforcement switches on and one pedestal, opened and then modified.
    void OpenModifiedProject()
    {
        TPMData project;
        project.LoadDefaults();
        project.SetUnitSystem(usSI);
        project.Square.UseSquareReinforcement = 1;
        project.Continuous.UseContinuousReinforcement = 1;
        project.Stability.PedestalCount = 1;
        project.Stability.Pedestals[0].PzD = 40;
        project.Stability.Pedestals[0].Lpx = 0.5L;
        project.SaveProject(Path("named.kpm").toStdString());
        W().OpenProject(Path("named.kpm"));
        ASSERT_EQ(D().Stability.PedestalCount, 1);
        Type("Edit1", "2.75");
        ASSERT_TRUE(W().Modified());
        QCoreApplication::processEvents();  // the window's own pending layout settles first
    }
    static const char* RefusedName(TContent content)
    {
        return content == TContent::Truncated      ? "truncated.kpm"
               : content == TContent::LogoTooLarge ? "logo-bomb.kpm"
                                                   : "picture.png";
    }
    // A readable project at the place of the refused file, opened once so that the recent
    // projects list it.
    void ListInRecentProjects(TContent content)
    {
        TPMData project;
        project.LoadDefaults();
        project.SaveProject(Path(RefusedName(content)).toStdString());
        W().OpenProject(Path(RefusedName(content)));
    }
    void OpenRecent(const QString& path)
    {
        for (QAction* action : W().RecentMenu()->actions())
            if (action->data().toString() == path) {
                action->trigger();
                return;
            }
        FAIL() << "not a recent project: " << path.toStdString();
    }
    QString WriteRefusedFile(TContent content)
    {
        if (content == TContent::Truncated) {
            const QByteArray whole = Contents(Path("named.kpm"));
            return WriteBytes(RefusedName(content), whole.left(whole.size() / 2));
        }
        if (content == TContent::LogoTooLarge) {
            const QByteArray jpeg = Contents(WriteJpeg("logo.jpg", 40, 30));
            TPMData project;
            project.Logo.assign(jpeg.begin(), jpeg.end());  // set directly: the record would refuse it
            SetFrameSize(project.Logo, SegmentOffset(project.Logo, 0xC0), 8193, 30);
            project.SaveProject(Path(RefusedName(content)).toStdString());
            return Path(RefusedName(content));
        }
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(Path(RefusedName(content)), "PNG");
        return Path(RefusedName(content));
    }
    void Drop(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&W(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&W(), &drop);
        QCoreApplication::processEvents();  // the drop opens once it has finished
    }
};

TEST_P(TRefusedFileTest, OpenProjectStaysExactlyAsItWas)
{
    const TRefusedCase& c = GetParam();
    if (c.Path == TPath::Recent)
        ListInRecentProjects(c.Content);
    OpenModifiedProject();
    const QString refused = WriteRefusedFile(c.Content);
    const QString reason = c.Content == TContent::LogoTooLarge
                               ? QString::fromUtf8("The logo is too large (8193 \u00D7 30 pixels)")
                               : QString("Wrong file format");
    const QString refusal = QString("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(refused), reason);
    const std::vector<std::uint8_t> record = D().SaveProjectToBytes();
    W().BuildAllSections();  // the controls of every section are compared
    const std::string controls = ControlStates(W());
    const QString title = W().windowTitle();

    Platform_.MessageAnswers.enqueue(mbNo);  // the changes are not saved first
    switch (c.Path) {
    case TPath::Open:
        Platform_.FileAnswers.enqueue(refused);
        Run("FileOpen");
        break;
    case TPath::Recent:
        OpenRecent(refused);
        break;
    case TPath::Drop:
        Drop(refused);
        break;
    }

    ASSERT_EQ(MessageTexts(), (QStringList{kPrompt, refusal}));
    EXPECT_EQ(Platform_.Messages.last().Kind, TMsgKind::Error);
    EXPECT_EQ(D().SaveProjectToBytes(), record);
    EXPECT_EQ(D().Stability.PedestalCount, 1);
    EXPECT_EQ(W().FileName(), Path("named.kpm"));
    EXPECT_EQ(W().windowTitle(), title);
    EXPECT_TRUE(W().Modified());
    EXPECT_TRUE(W().isWindowModified());
    EXPECT_EQ(ControlStates(W()), controls);
    EXPECT_FALSE(W().RecentMenu()->actions().isEmpty() &&
                 W().RecentMenu()->actions().first()->data().toString() == refused);

    // Save still writes under the project's own name, without asking for one.
    Run("FileSave");
    EXPECT_TRUE(Platform_.FileDialogs.size() == (c.Path == TPath::Open ? 1 : 0));
    EXPECT_FALSE(W().Modified());
}

INSTANTIATE_TEST_SUITE_P(Paths, TRefusedFileTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
