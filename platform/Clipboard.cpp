/*
 * Works on a private copy of the system clipboard: Lock() fills it, the caller edits it and
 * Commit() writes it back. Unlock() only drops the flag, so edits not committed by then never
 * reach the system.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "GuiThread.h"

namespace {

const char kTextType[] = "text/plain";

BClipboard systemClipboard("system");

}  // namespace

BClipboard *be_clipboard = &systemClipboard;

bool BClipboard::Lock() {
    // Locks neither nest nor wait: a second Lock() fails at once.
    if (locked || !GuiThread::onGuiThread()) return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    locked = true;
    data = BMessage();
    const QMimeData *contents = clipboard->mimeData();
    // The raw bytes are preferred, since text() decodes them and could alter bytes that are not
    // valid text.
    if (contents && contents->hasFormat(kTextType)) {
        QByteArray bytes = contents->data(kTextType);
        data.AddString(kTextType, std::string(bytes.constData(), size_t(bytes.size())));
    } else if (contents && contents->hasText()) {
        QByteArray bytes = contents->text().toUtf8();
        data.AddString(kTextType, std::string(bytes.constData(), size_t(bytes.size())));
    }
    return true;
}

void BClipboard::Unlock() {
    locked = false;
}

status_t BClipboard::Clear() {
    if (!locked) return B_ERROR;
    data = BMessage();
    return B_OK;
}

status_t BClipboard::Commit() {
    if (!locked) return B_ERROR;
    QClipboard *clipboard = QGuiApplication::clipboard();
    std::string text;
    // Without a text field the system clipboard is emptied, so Clear() followed by Commit() wipes
    // it.
    if (data.FindString(kTextType, &text) != B_OK) {
        clipboard->clear();
        return B_OK;
    }
    QMimeData *contents = new QMimeData;
    contents->setData(kTextType, QByteArray(text.data(), qsizetype(text.size())));
    // The clipboard takes ownership of the contents, hence no delete.
    clipboard->setMimeData(contents);
    return B_OK;
}
