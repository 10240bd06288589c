#pragma once
// The validator of every field where a number is typed (the number pad, the trace
// screens' entry fields): a digit typed after a lone leading "0" takes its place ("0",
// "1" reads "1", not "01", which the user never sees on any display), while "0." and
// its decimals stay a decimal. The field's own pattern then decides what it takes.
#include <QRegularExpressionValidator>
#include <QString>

// `text` without the zeros that lead its whole part ("007.5" -> "7.5", "-01" -> "-1",
// "00" -> "0"; "0.5", "0" and "-0" as they are); `cursor`, when given, moves with the
// characters before it that went.
QString without_leading_zeros(const QString& text, int* cursor = nullptr);

class number_validator : public QRegularExpressionValidator {
    Q_OBJECT
public:
    number_validator(const QString& pattern, QObject* parent);
    State validate(QString& input, int& pos) const override;
};
