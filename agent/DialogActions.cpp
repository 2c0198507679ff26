// The test agent's actions on alerts and file panels (TestAgent.h).
//
//   wait-alert                until an alert is shown
//   wait-no-alert             until no alert is shown
//   dump-alert                the newest alert: its title, icon, buttons, the
//                             default button (counted from 1) and its text
//   dump-alert-buttons        the newest alert's buttons, one line each: its
//                             width, and the room left on each side of its
//                             label (half of what the label leaves, in the
//                             button's font)
//   answer-alert N            press its button N (counted from 1)
//   close-alert               ask its window to close, as a close button would
//   wait-panel [open|save]    until a file panel (of that kind) is shown
//   dump-panel                the newest panel: kind, title, folder, the text
//                             of its name field, and whether it offers files
//                             or folders
//   dump-panel-columns        once the newest panel has listed its folder:
//                             the columns of its detail list in the order
//                             shown, each with "fits" when it is as wide as
//                             the texts of its rows or "cut" when it is
//                             narrower, and whether they fill the list's
//                             width ("fills" or "leaves N pixels")
//   answer-panel PATH         type PATH (relative to the current folder) into
//                             the name field as a full path and press Open or
//                             Save
//   accept-panel              press Open or Save with what the panel holds
//   cancel-panel              press Cancel
//   close-panel               close the panel's window
//
// Folders are shown as "./..." inside the current folder and "~/..." inside
// the home folder, so that scripts and expected output need no absolute path.
// Texts are printed in double quotes with '\', '"' and line breaks escaped.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "Alert.h"
#include "FilePanel.h"
#include "TestAgent.h"

namespace TestAgent {

namespace {

namespace fs = std::filesystem;

std::string utf8(const QString &text) {
    return text.toUtf8().toStdString();
}

// A button's label as the program gave it: Qt's "&&" is one '&'.
std::string buttonLabel(const QPushButton *button) {
    QString text = button->text();
    return utf8(text.replace(QLatin1String("&&"), QLatin1String("&")));
}

// `path` with the current folder or the home folder at its start shortened.
std::string shortPath(const std::string &path) {
    std::error_code error;
    std::string canonical = fs::weakly_canonical(path, error).string();
    if (error) canonical = path;
    struct Base {
        std::string folder;
        const char *shown;
    };
    const char *home = getenv("HOME");
    Base bases[] = {{fs::weakly_canonical(fs::current_path(error), error).string(), "."},
                    {home ? fs::weakly_canonical(home, error).string() : std::string(), "~"}};
    for (const Base &base : bases) {
        if (base.folder.empty()) continue;
        if (canonical == base.folder) return base.shown;
        if (canonical.compare(0, base.folder.size(), base.folder) == 0 &&
            canonical[base.folder.size()] == '/')
            return base.shown + canonical.substr(base.folder.size());
    }
    return canonical;
}

BAlert *newestAlert() {
    std::vector<BAlert *> alerts = BAlert::Shown();
    return alerts.empty() ? nullptr : alerts.back();
}

BFilePanel *newestPanel() {
    std::vector<BFilePanel *> panels = BFilePanel::Shown();
    return panels.empty() ? nullptr : panels.back();
}

// The panel's button that carries out its choice, and its cancel button.
QPushButton *panelButton(BFilePanel *panel, bool accept) {
    QDialogButtonBox *box = panel->Dialog()->findChild<QDialogButtonBox *>("buttonBox");
    if (!box) return nullptr;
    if (!accept) return box->button(QDialogButtonBox::Cancel);
    return box->button(panel->PanelMode() == B_SAVE_PANEL ? QDialogButtonBox::Save
                                                           : QDialogButtonBox::Open);
}

Result pressPanelButton(bool accept) {
    BFilePanel *panel = newestPanel();
    if (!panel) return Result::again("no file panel");
    QPushButton *button = panelButton(panel, accept);
    if (!button) return Result::failed("the panel has no such button");
    // The panel enables the button once it has looked at the file named.
    if (!button->isEnabled()) return Result::again("the panel's button stays disabled");
    button->click();
    return Result::done();
}

}  // namespace

void addDialogActions() {
    addAction("wait-alert", 0, 0, "", [](const Step &) {
        return newestAlert() ? Result::done() : Result::again("no alert");
    });
    addAction("wait-no-alert", 0, 0, "", [](const Step &) {
        return newestAlert() ? Result::again("an alert stays") : Result::done();
    });
    addAction("dump-alert", 0, 0, "", [](const Step &) {
        BAlert *alert = newestAlert();
        if (!alert) return Result::again("no alert");
        QDialog *dialog = alert->Widget();
        std::string icon = "none";
        if (QLabel *label = dialog->findChild<QLabel *>("icon")) {
            icon = label->property("iconName").toString().toStdString();
            if (label->pixmap().isNull()) icon += "(blank)";
        }
        std::string buttons;
        int defaultButton = 0;
        for (int32 i = 0; i < alert->CountButtons(); i++) {
            QPushButton *button = alert->ButtonWidget(i);
            buttons += (i ? "," : "") + quoted(buttonLabel(button));
            if (button->isDefault()) defaultButton = int(i) + 1;
        }
        QLabel *text = dialog->findChild<QLabel *>("text");
        print("alert title=" + quoted(utf8(dialog->windowTitle())) + " icon=" + icon +
              " buttons=" + buttons + " default=" + std::to_string(defaultButton) +
              " text=" + quoted(text ? utf8(text->text()) : std::string()));
        return Result::done();
    });
    addAction("dump-alert-buttons", 0, 0, "", [](const Step &) {
        BAlert *alert = newestAlert();
        if (!alert) return Result::again("no alert");
        for (int32 i = 0; i < alert->CountButtons(); i++) {
            QPushButton *button = alert->ButtonWidget(i);
            std::string label = buttonLabel(button);
            double labelWidth = QFontMetricsF(button->font()).horizontalAdvance(QString::fromUtf8(label.c_str()));
            int room = int((button->width() - labelWidth) / 2);
            print("button " + std::to_string(i + 1) + " " + quoted(buttonLabel(button)) +
                  " width=" + std::to_string(button->width()) + " room=" + std::to_string(room));
        }
        return Result::done();
    });
    addAction("answer-alert", 1, 1, "N", [](const Step &step) {
        BAlert *alert = newestAlert();
        if (!alert) return Result::again("no alert");
        double number;
        std::string error;
        if (!TestAgent::number(step, 1, &number, &error)) return Result::failed(error);
        QPushButton *button = alert->ButtonWidget(int32(number) - 1);
        if (!button) return Result::failed("the alert has no button " + step.word(1));
        button->click();
        return Result::done();
    });
    addAction("close-alert", 0, 0, "", [](const Step &) {
        BAlert *alert = newestAlert();
        if (!alert) return Result::again("no alert");
        alert->Widget()->close();
        return Result::done();
    });
    addAction("wait-panel", 0, 1, "[open|save]", [](const Step &step) {
        const std::string &kind = step.word(1);
        if (!kind.empty() && kind != "open" && kind != "save")
            return Result::failed("no panel kind '" + kind + "'");
        for (BFilePanel *panel : BFilePanel::Shown()) {
            bool save = panel->PanelMode() == B_SAVE_PANEL;
            if (kind.empty() || (kind == "save") == save) return Result::done();
        }
        return Result::again("no file panel");
    });
    addAction("dump-panel", 0, 0, "", [](const Step &) {
        BFilePanel *panel = newestPanel();
        if (!panel) return Result::again("no file panel");
        QFileDialog *dialog = panel->Dialog();
        QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        std::string folder =
            QFile::encodeName(dialog->directory().absolutePath()).toStdString();
        const char *offers = dialog->fileMode() == QFileDialog::Directory ? "folders" : "files";
        print(std::string("panel ") + (panel->PanelMode() == B_SAVE_PANEL ? "save" : "open") +
              " title=" + quoted(utf8(dialog->windowTitle())) + " folder=" +
              quoted(shortPath(folder)) + " name=" + quoted(name ? utf8(name->text()) : "") +
              " " + offers);
        return Result::done();
    });
    addAction("dump-panel-columns", 0, 0, "", [](const Step &step) {
        static const Step *seen = nullptr;
        BFilePanel *panel = newestPanel();
        if (!panel) return Result::again("no file panel");
        QFileDialog *dialog = panel->Dialog();
        auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!details || !details->isVisible()) return Result::again("the panel shows no detail list");
        QAbstractItemModel *model = details->model();
        if (!model || model->rowCount(details->rootIndex()) == 0)
            return Result::again("the panel has not listed its folder");
        // Columns that size themselves to their rows do so on a later turn
        // of the event loop: look once that turn has come.
        if (seen != &step) {
            seen = &step;
            return Result::again("the columns did not settle");
        }
        seen = nullptr;
        QHeaderView *header = details->header();
        std::string line = "panel columns";
        int used = 0;
        for (int visual = 0; visual < header->count(); visual++) {
            int column = header->logicalIndex(visual);
            if (header->isSectionHidden(column)) continue;
            int needed = static_cast<QAbstractItemView *>(details)->sizeHintForColumn(column);
            std::string label = utf8(model->headerData(column, Qt::Horizontal).toString());
            line += " " + TestAgent::quoted(label) + (header->sectionSize(column) >= needed ? ":fits" : ":cut");
            used += header->sectionSize(column);
        }
        int left = details->viewport()->width() - used;
        line += left <= 0 ? " fills" : " leaves " + std::to_string(left) + " pixels";
        print(line);
        return Result::done();
    });
    addAction("answer-panel", 1, 1, "PATH", [](const Step &step) {
        BFilePanel *panel = newestPanel();
        if (!panel) return Result::again("no file panel");
        QString path = QFileInfo(QFile::decodeName(step.word(1).c_str())).absoluteFilePath();
        // An open panel warns about a missing file in a window of its own,
        // which would stop the script: refuse it here instead.
        if (panel->PanelMode() == B_OPEN_PANEL && !QFileInfo::exists(path))
            return Result::failed("'" + step.word(1) + "' does not exist");
        // As a user types a full path into the name field.
        QLineEdit *name = panel->Dialog()->findChild<QLineEdit *>("fileNameEdit");
        if (!name) return Result::failed("the panel has no name field");
        if (name->text() != path) name->setText(path);
        return pressPanelButton(true);
    });
    addAction("accept-panel", 0, 0, "", [](const Step &) { return pressPanelButton(true); });
    addAction("cancel-panel", 0, 0, "", [](const Step &) { return pressPanelButton(false); });
    addAction("close-panel", 0, 0, "", [](const Step &) {
        BFilePanel *panel = newestPanel();
        if (!panel) return Result::again("no file panel");
        panel->Dialog()->close();
        return Result::done();
    });
}

}  // namespace TestAgent
