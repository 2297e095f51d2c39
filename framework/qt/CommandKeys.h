#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace kavrin {

// Keeps keys for a window's commands that a text control in it would take
// for its own editing (Qt's X11 bindings give Ctrl+K to deleting to the end
// of the line): the control declines them, so that the key goes on to the
// window's command, as in Qt Linguist. Controls made later are covered too.
class CCommandKeys : public QObject {
    Q_OBJECT
public:
    CCommandKeys(QWidget& window, QList<QKeySequence> keys);
    ~CCommandKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QList<QKeySequence> m_keys;
};

} // namespace kavrin
