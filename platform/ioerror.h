#pragma once
// The one exception type for input and output errors on the suite's files. It carries the system's
// message; the application object shows it in an error box and the program goes on.
#include <QString>
#include <stdexcept>

class IoError : public std::runtime_error {
public:
    explicit IoError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};
