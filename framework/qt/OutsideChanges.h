#pragma once

#include "FileStamp.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace kavrin {

// Notices when another program changes the open file: the file's stamp is
// recorded at every read and save (so the program's own saves never count),
// the file is looked at, and when it has changed the user is asked, as soon
// as the window is active again, whether to read it again; a save over a
// changed file asks before it overwrites.
//
// The file is looked at by its identity (FileIdentity: one stat) once a
// second while the window is active and each time it becomes active, not
// watched through the kernel: closing a watch at exit waits for the kernel
// to retire every watch on the system, which can hold the end of the
// process for a good part of a frame.
class COutsideChanges : public QObject {
    Q_OBJECT
public:
    COutsideChanges();

    // The window whose activation brings the question.
    void SetWindow(QWidget* window);
    // Reads the file again, after asking about unsaved edits; set by the
    // document commands.
    void SetReloadHandler(std::function<void()> reload) { m_reload = std::move(reload); }

    // The file as it is now is the document's (after a read or a save).
    void Record(const QString& path);
    // The same with the file's stamp as it was taken when it was read.
    void Record(const QString& path, std::optional<FileStamp> stamp);
    // The document has no file (New).
    void Forget();
    // The file's stamp as the document last read or saved it.
    [[nodiscard]] const std::optional<FileStamp>& Recorded() const { return m_recorded; }

    // Before a save to path: true when the save may go ahead (the file has
    // not changed since it was read, or the user says to overwrite it).
    bool ConfirmOverwrite(const QString& path);

    // Looks at the file now and asks when it has changed and the user has not
    // been asked about this change yet.
    void CheckNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looks at the file once a second while the window is active, else not.
    void FollowWindow();
    // True when the file's identity is no longer the one last seen (which
    // it becomes).
    bool SeenChanging();
    void OnSettled();
    [[nodiscard]] bool Changed() const;
    [[nodiscard]] QString Name() const;

    QTimer m_look;
    QTimer m_settle; // a program writing the file changes it more than once: the check waits for the last
    QPointer<QWidget> m_window;
    std::function<void()> m_reload;
    QString m_path;
    std::optional<FileStamp> m_recorded; // as the document has it
    std::optional<FileStamp> m_answered; // the changed file the user chose to keep theirs over
    std::optional<FileIdentity> m_seen;  // the file as it was last looked at
    bool m_pending = false;              // a change was seen that has not been looked into yet
    bool m_asking = false;
};

} // namespace kavrin
