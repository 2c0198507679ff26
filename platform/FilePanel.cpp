/*
 * Turns path names into absolute file system entries, and runs a Qt file dialog whose outcome is
 * sent to a target as messages. An entry keeps a path and a status; its other methods look at the
 * path only while the status is B_OK. A panel gathers its settings first, and builds its dialog
 * from them on the GUI thread when it is first opened. The dialog's finished signal then leads to
 * the answer. The list of shown panels is shared by opening, finishing and destruction, and has no
 * lock of its own.
 */
#include "FilePanel.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include "GuiThread.h"
#include "Window.h"

namespace fs = std::filesystem;

namespace {

// The panels on screen, oldest first (GUI thread only).
std::vector<BFilePanel *> shownPanels;

// Does nothing for a panel that is not listed, so finishing and then destroying a panel may both
// call it.
void forget(BFilePanel *panel) {
    shownPanels.erase(std::remove(shownPanels.begin(), shownPanels.end(), panel), shownPanels.end());
}

// The folder a panel shows for a start path: the path when it is a folder,
// else the nearest folder above it; the home folder when there is none.
std::string panelFolder(const std::string &path) {
    // With only /home/u existing, /home/u/new/a.txt is tried, then /home/u/new, then /home/u,
    // which is returned. A relative path can run out of parents and ends at the home folder.
    std::error_code error;
    fs::path folder = path.empty() ? fs::path(user_home_directory()) : fs::path(path);
    while (!folder.empty()) {
        if (fs::is_directory(folder, error)) return folder.string();
        fs::path parent = folder.parent_path();
        // The root is its own parent; without this test the loop would never end there.
        if (parent == folder) break;
        folder = parent;
    }
    return user_home_directory();
}

// The columns of the dialog's detail list as wide as what they show (size,
// type, date), the name taking the rest of the list's width.
void fitColumns(QFileDialog *dialog) {
    QTreeView *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details) return;
    QHeaderView *header = details->header();
    // Otherwise the last column would also stretch and share the spare width with the name.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would overwrite the mode of column 0.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

std::string encoded(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

std::string user_home_directory() {
    const char *home = getenv("HOME");
    // An empty HOME counts as unset.
    if (home && *home) return home;
    if (struct passwd *account = getpwuid(getuid())) {
        if (account->pw_dir && *account->pw_dir) return account->pw_dir;
    }
    return "/";
}

// BEntry

status_t BEntry::SetTo(const char *newPath, bool traverse) {
    // Clears the old path first, so that every failure below leaves the entry unset.
    Unset();
    if (!newPath || !*newPath) return status = B_BAD_VALUE;
    std::error_code error;
    fs::path full = fs::absolute(fs::path(newPath), error);
    if (error) return status = B_BAD_VALUE;
    // Trailing slashes name the folder itself.
    std::string text = full.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // Without its trailing slash, /tmp/a/ has the last part "a"; with it, the last part would be
    // empty. The root keeps its slash.
    full = text;
    fs::path leaf = full.filename();
    fs::path resolved;
    // These have no name to keep apart from the folder, so the whole path is resolved and must
    // exist.
    if (leaf.empty() || leaf == "." || leaf == "..") {
        resolved = fs::canonical(full, error);
    } else {
        // Only the folder is resolved, so the last part may be missing or be a link that stays
        // unfollowed.
        fs::path folder = fs::canonical(full.parent_path(), error);
        // A regular file resolves without error too, so a path that goes "through" a file is
        // refused here.
        if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
        resolved = folder / leaf;
    }
    if (error) return status = B_NAME_NOT_FOUND;
    if (traverse && fs::is_symlink(fs::symlink_status(resolved, error))) {
        // A link whose target is missing keeps its own path, and the call still succeeds.
        fs::path target = fs::canonical(resolved, error);
        if (!error) resolved = target;
    }
    path = resolved.string();
    return status = B_OK;
}

status_t BEntry::SetTo(const entry_ref *ref, bool traverse) {
    if (!ref) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(ref->path.c_str(), traverse);
}

status_t BEntry::SetTo(const entry_ref *directory, const char *name, bool traverse) {
    if (!directory || !name || !*name) {
        Unset();
        return status = B_BAD_VALUE;
    }
    // The folder "/" with the name "a" gives "/a", and "/tmp" gives "/tmp/a".
    std::string joined = directory->path;
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += name;
    return SetTo(joined.c_str(), traverse);
}

void BEntry::Unset() {
    path.clear();
    status = B_ERROR;
}

// Asks the disk at each call and does not follow a link, so a link with a missing target exists.
bool BEntry::Exists() const {
    std::error_code error;
    return status == B_OK && fs::exists(fs::symlink_status(path, error));
}

// False for a link to a file, unless SetTo followed the link; IsDirectory treats links alike.
bool BEntry::IsFile() const {
    std::error_code error;
    return status == B_OK && fs::is_regular_file(fs::symlink_status(path, error));
}

bool BEntry::IsDirectory() const {
    std::error_code error;
    return status == B_OK && fs::is_directory(fs::symlink_status(path, error));
}

// On failure the caller's ref is left untouched.
status_t BEntry::GetRef(entry_ref *ref) const {
    if (status != B_OK) return status;
    ref->path = path;
    return B_OK;
}

status_t BEntry::GetPath(std::string *result) const {
    if (status != B_OK) return status;
    *result = path;
    return B_OK;
}

// BFilePanel

BFilePanel::BFilePanel(file_panel_mode mode, BMessenger *target, const entry_ref *directory,
                       uint32 nodeFlavors, bool allowMultipleSelection, BMessage *, void *,
                       bool modal, bool hideWhenDone)
    : mode(mode), nodeFlavors(nodeFlavors), allowMultipleSelection(allowMultipleSelection),
      modal(modal), hideWhenDone(hideWhenDone), title(mode == B_SAVE_PANEL ? "Save" : "Open") {
    if (target) this->target = *target;
    SetPanelDirectory(directory);
}

BFilePanel::~BFilePanel() {
    auto destroy = [this] {
        forget(this);
        if (dialog) {
            // Cuts the connection to finished() first, so that deleting the dialog cannot call
            // back into this panel.
            QObject::disconnect(dialog, nullptr, nullptr, nullptr);
            delete dialog;
            dialog = nullptr;
        }
    };
    // Before the GUI thread has started there is no dialog to delete, and call() would wait for
    // that start.
    if (!GuiThread::started() || GuiThread::onGuiThread())
        destroy();
    else
        GuiThread::call(destroy);
}

void BFilePanel::SetTitle(const char *newTitle) {
    title = newTitle ? newTitle : "";
}

void BFilePanel::SetSaveText(const char *text) {
    saveText = text ? text : "";
}

void BFilePanel::SetPanelDirectory(const entry_ref *newDirectory) {
    directory = panelFolder(newDirectory ? newDirectory->path : std::string());
}

void BFilePanel::Show() {
    // Each showing may give one answer; finished() ignores signals after it.
    answered = false;
    if (GuiThread::onGuiThread())
        open();
    else
        GuiThread::post([this] { open(); });
}

void BFilePanel::open() {
    // The dialog is kept after closing and shown again as it is; title, folder and save text are
    // read only when it is made.
    if (dialog) {
        dialog->show();
        return;
    }
    dialog = new QFileDialog(nullptr, QString::fromUtf8(title.c_str()), QFile::decodeName(directory.c_str()));
    // fitColumns needs the list widget inside Qt's own dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    // Closing must only hide the dialog, since this object still holds the pointer and deletes it
    // itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (mode == B_SAVE_PANEL) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!saveText.empty()) dialog->selectFile(QFile::decodeName(saveText.c_str()));
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // Flavours 0 and 0x07 choose files; 0x04 alone shares no bit with 0x03 and chooses a
        // folder.
        bool files = (nodeFlavors & (B_FILE_NODE | B_SYMLINK_NODE)) || nodeFlavors == 0;
        if (files)
            dialog->setFileMode(allowMultipleSelection ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
        else
            dialog->setFileMode(QFileDialog::Directory);
    }
    fitColumns(dialog);
    if (modal) dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [this](int result) { finished(result == QDialog::Accepted); });
    shownPanels.push_back(this);
    dialog->show();
    dialog->activateWindow();
}

void BFilePanel::finished(bool accepted) {
    if (answered) return;
    answered = true;
    if (accepted) {
        QStringList chosen = dialog->selectedFiles();
        if (mode == B_OPEN_PANEL) {
            BMessage refs(B_REFS_RECEIVED);
            for (const QString &file : chosen) refs.AddRef("refs", encoded(file));
            target.SendMessage(refs);
        } else if (!chosen.isEmpty()) {
            // For /home/u/a.txt, "directory" is /home/u and "name" is a.txt.
            QFileInfo file(chosen.first());
            BMessage save(B_SAVE_REQUESTED);
            save.AddRef("directory", encoded(file.absolutePath()));
            save.AddString("name", encoded(file.fileName()));
            target.SendMessage(save);
        }
    }
    // The dialog has hidden itself; whatever closed it, the target hears so.
    forget(this);
    hand_on_activation(dialog);
    target.SendMessage(BMessage(B_CANCEL));
}

// Returns a copy, so a caller can walk it while panels close.
std::vector<BFilePanel *> BFilePanel::Shown() {
    return shownPanels;
}
