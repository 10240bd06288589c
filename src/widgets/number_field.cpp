#include "widgets/number_field.h"

#include <QRegularExpression>

#include <algorithm>

QString without_leading_zeros(const QString& text, int* cursor)
{
    const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    int digits = sign;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    // Zeros go while another digit of the whole part follows them.
    int zeros = 0;
    while (sign + zeros + 1 < digits && text.at(sign + zeros) == QLatin1Char('0'))
        ++zeros;
    if (zeros == 0)
        return text;
    if (cursor && *cursor > sign)
        *cursor = std::max(sign, *cursor - zeros);
    return text.left(sign) + text.mid(sign + zeros);
}

number_validator::number_validator(const QString& pattern, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(pattern), parent)
{
}

QValidator::State number_validator::validate(QString& input, int& pos) const
{
    // The field takes the text as changed here (QLineEdit keeps a validator's edit).
    QString shorter = without_leading_zeros(input, &pos);
    const State state = QRegularExpressionValidator::validate(shorter, pos);
    if (state != Invalid)
        input = shorter;
    return state;
}
