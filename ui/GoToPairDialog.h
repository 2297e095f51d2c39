#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace kavrin {

// Edit, Go To Pair...: takes an identifier pair ("@59649:36", "@0xE901:36",
// "@59649:36#2", "@0xE901") and shows the string it names. A pair that names
// no string says so, and the dialog stays open for another try.
class CGoToPairDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the string a pair names: none when done, else why not.
    using Go = std::function<std::optional<QString>(const QString& pair)>;

    explicit CGoToPairDialog(Go go, QWidget* parent = nullptr);

    void accept() override;

private:
    Go m_go;
    QLineEdit* m_pair = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace kavrin
