#include "teams/TeamCsv.h"

#include "platform/widgets/GraphemeCut.h"
#include "scoresheet/ScoresheetCsv.h"
#include "teams/RosterRules.h"
#include "teams/TextLimits.h"

#include <QColor>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <variant>

namespace {

struct Record
{
    int line = 0;
    QStringList cells;
};
using Records = std::variant<std::vector<Record>, QString>;

QString atLine(int line, const QString &problem)
{
    return QStringLiteral("line %1: %2").arg(line).arg(problem);
}

// The line of the first bytes that are not UTF-8, or 0 when all are.
int firstLineNotUtf8(const QByteArray &bytes)
{
    int line = 1;
    for (const QByteArray &part : bytes.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The decoder reads only when its result is made into a text.
        const QString decoded = decoder.decode(part);
        if (decoder.hasError())
            return line;
        ++line;
    }
    return 0;
}

// Semicolons when the first line holds more of them than commas, as a spreadsheet of a locale
// with decimal commas writes.
QChar delimiterOf(const QString &text)
{
    const QStringView firstLine = QStringView(text).left(text.indexOf(u'\n'));
    return firstLine.count(u';') > firstLine.count(u',') ? u';' : u',';
}

// RFC 4180 records, each with the line it starts on; a quoted cell may hold the delimiter, quotes
// (doubled) and line breaks.
Records recordsOf(const QString &text, QChar delimiter)
{
    std::vector<Record> records;
    Record record{1, {}};
    QString cell;
    int line = 1;
    bool quoted = false;
    bool wasQuoted = false;
    int quoteLine = 0;
    const auto endCell = [&] {
        record.cells.append(cell);
        cell.clear();
        wasQuoted = false;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (quoted) {
            if (unit == u'"' && at + 1 < text.size() && text[at + 1] == u'"') {
                cell += u'"';
                ++at;
            } else if (unit == u'"') {
                quoted = false;
                wasQuoted = true;
            } else {
                if (unit == u'\n')
                    ++line;
                cell += unit;
            }
            continue;
        }
        if (unit == u'"' && cell.trimmed().isEmpty() && !wasQuoted) {
            cell.clear();
            quoted = true;
            quoteLine = line;
        } else if (unit == delimiter) {
            endCell();
        } else if (unit == u'\n' || unit == u'\r') {
            if (unit == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                ++at;
            endCell();
            records.push_back(std::move(record));
            record = {++line, {}};
        } else if (wasQuoted && !unit.isSpace()) {
            return atLine(line, QStringLiteral("text follows a closing quote"));
        } else if (!wasQuoted) {
            cell += unit;
        }
    }
    if (quoted)
        return atLine(quoteLine, QStringLiteral("a quoted cell is not closed"));
    endCell();
    records.push_back(std::move(record));
    return records;
}

bool isBlank(const Record &record)
{
    return std::all_of(record.cells.begin(), record.cells.end(),
                       [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

// A cell as the sheet means it: the apostrophe that kept a formula-like text from a
// spreadsheet's hands dropped, line breaks as spaces, spaces around trimmed.
QString plainText(QString cell)
{
    cell = cell.trimmed();
    static const QString formulaLeaders = QStringLiteral("=+-@\t\r");
    if (cell.size() > 1 && cell.front() == u'\'' && formulaLeaders.contains(cell[1]))
        cell.remove(0, 1);
    cell.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    cell.replace(u'\r', u' ');
    cell.replace(u'\n', u' ');
    return cell.trimmed();
}

std::optional<bool> flagOf(const QString &cell)
{
    const QString word = cell.trimmed().toLower();
    static const QStringList yes{"yes", "y", "x", "1", "true", "c", "l"};
    static const QStringList no{"", "no", "n", "0", "false"};
    if (yes.contains(word))
        return true;
    if (no.contains(word))
        return false;
    return std::nullopt;
}

const std::array<std::pair<const char *, StaffRole>, 4> roleWords{{
    {"head coach", StaffRole::headCoach},
    {"assistant coach", StaffRole::assistantCoach},
    {"therapist", StaffRole::therapist},
    {"doctor", StaffRole::doctor},
}};

std::optional<StaffRole> roleOfWord(const QString &word)
{
    for (const auto &[known, role] : roleWords) {
        if (word == QLatin1String(known))
            return role;
    }
    return std::nullopt;
}

// The columns the header names, by their index.
struct Columns
{
    std::map<QString, qsizetype> index;

    QString of(const Record &record, const char *column) const
    {
        const auto found = index.find(QString::fromLatin1(column));
        return found == index.end() ? QString() : record.cells.value(found->second);
    }
};

// Reads the rows after the header into the team; the refusal of the first row that breaks a
// rule, with its line.
class RowReader
{
public:
    explicit RowReader(Columns columns) : m_columns(std::move(columns)) {}

    QString read(const Record &record)
    {
        const QString key = plainText(m_columns.of(record, "number"));
        const QString name =
            cutBetweenGraphemes(plainText(m_columns.of(record, "name")), TextLimits::personName);
        bool isNumber = false;
        const int number = key.toInt(&isNumber);
        if (isNumber)
            return readPlayer(record, number, name);
        const QString word = key.toLower();
        if (const std::optional<StaffRole> role = roleOfWord(word)) {
            team.staff.push_back({*role, name});
            return RosterRules::staffRefusal(team.staff);
        }
        return readFact(word, plainText(m_columns.of(record, "name")));
    }

    SavedTeam team;

private:
    QString readPlayer(const Record &record, int number, const QString &name)
    {
        const std::optional<bool> captain = flagOf(m_columns.of(record, "captain"));
        const std::optional<bool> libero = flagOf(m_columns.of(record, "libero"));
        if (!captain)
            return QStringLiteral("the captain cell holds yes or nothing");
        if (!libero)
            return QStringLiteral("the libero cell holds yes or nothing");
        team.players.push_back({number, name, *captain, *libero});
        return RosterRules::playersRefusal(team.players);
    }

    QString readFact(const QString &word, const QString &value)
    {
        if (word == u"team") {
            team.name = cutBetweenGraphemes(value, TextLimits::teamName);
            return {};
        }
        if (word == u"code") {
            team.code = cutBetweenGraphemes(value, TextLimits::code);
            return {};
        }
        if (word == u"colour" || word == u"libero colour") {
            const QColor colour = QColor::fromString(value);
            if (!value.isEmpty() && !colour.isValid())
                return QStringLiteral("a colour is written #rrggbb");
            (word == u"colour" ? team.colour : team.liberoColour) =
                value.isEmpty() ? QString() : colour.name();
            return {};
        }
        return QStringLiteral("the number cell holds neither a shirt number nor a staff role");
    }

    Columns m_columns;
};

QString headerRefusal(const Columns &columns)
{
    if (!columns.index.contains(QStringLiteral("number")) ||
        !columns.index.contains(QStringLiteral("name")))
        return QStringLiteral("the header row names the columns number and name");
    return {};
}

} // namespace

CsvTeam teamOfCsv(const QByteArray &bytes, const QString &fallbackName)
{
    const QByteArray withoutMark = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (const int line = firstLineNotUtf8(withoutMark))
        return {std::nullopt, atLine(line, QStringLiteral("the text is not UTF-8"))};
    const QString text = QString::fromUtf8(withoutMark);
    const Records parsed = recordsOf(text, delimiterOf(text));
    if (const QString *error = std::get_if<QString>(&parsed))
        return {std::nullopt, *error};

    const std::vector<Record> &records = std::get<std::vector<Record>>(parsed);
    auto row = std::find_if_not(records.begin(), records.end(), isBlank);
    if (row == records.end())
        return {std::nullopt, atLine(1, QStringLiteral("the file has no header row"))};
    Columns columns;
    for (qsizetype at = 0; at < row->cells.size(); ++at)
        columns.index.try_emplace(plainText(row->cells[at]).toLower(), at);
    if (const QString refusal = headerRefusal(columns); !refusal.isEmpty())
        return {std::nullopt, atLine(row->line, refusal)};

    RowReader reader(std::move(columns));
    for (++row; row != records.end(); ++row) {
        if (isBlank(*row))
            continue;
        if (const QString refusal = reader.read(*row); !refusal.isEmpty())
            return {std::nullopt, atLine(row->line, refusal)};
    }
    SavedTeam team = std::move(reader.team);
    if (team.name.isEmpty())
        team.name = cutBetweenGraphemes(fallbackName.trimmed(), TextLimits::teamName);
    if (team.name.isEmpty())
        return {std::nullopt, atLine(1, QStringLiteral("the team has no name"))};
    return {std::move(team), {}};
}

QByteArray csvOfTeam(const SavedTeam &team)
{
    QString text = QChar(0xFEFF);
    const auto row = [&text](const QStringList &cells) {
        QStringList written;
        for (const QString &cell : cells)
            written.append(csvCell(cell));
        text += written.join(u',') + QStringLiteral("\r\n");
    };
    row({QStringLiteral("number"), QStringLiteral("name"), QStringLiteral("captain"),
         QStringLiteral("libero")});
    row({QStringLiteral("team"), team.name});
    if (!team.code.isEmpty())
        row({QStringLiteral("code"), team.code});
    if (!team.colour.isEmpty())
        row({QStringLiteral("colour"), team.colour});
    if (!team.liberoColour.isEmpty())
        row({QStringLiteral("libero colour"), team.liberoColour});
    const auto yes = [](bool flag) { return flag ? QStringLiteral("yes") : QString(); };
    for (const Player &player : team.players)
        row({QString::number(player.number), player.name, yes(player.captain), yes(player.libero)});
    for (const StaffMember &member : team.staff)
        row({RosterRules::roleName(member.role), member.name});
    return text.toUtf8();
}
