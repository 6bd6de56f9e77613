#include "rosters/TeamsPage.h"

#include "match/ShownSentence.h"
#include "platform/services/Device.h"
#include "platform/services/FilePicker.h"
#include "platform/services/ScreenshotFiles.h"
#include "platform/services/TextCase.h"
#include "platform/store/SavedTeams.h"
#include "platform/widgets/GraphemeCut.h"
#include "records/ExportName.h"
#include "scoresheet/WellFormedText.h"
#include "state/ButtonWaits.h"
#include "teams/RosterRules.h"
#include "teams/ShirtColours.h"
#include "teams/TeamBook.h"
#include "teams/TextLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace {

// The lightest page a team's colour is drawn on as text: a button's face.
const QColor pageColour(0x16, 0x23, 0x3d);

const StaffRole staffRoles[] = {StaffRole::headCoach, StaffRole::assistantCoach,
                                StaffRole::therapist, StaffRole::doctor};

QString playerLine(const Player &player)
{
    QString line = QString::number(player.number);
    if (!player.name.isEmpty())
        line += u' ' + isolated(player.name);
    if (player.captain)
        line += QStringLiteral("  (C)");
    if (player.libero)
        line += QStringLiteral("  (L)");
    return line;
}

QString staffLine(const StaffMember &member)
{
    return shownSentence(RosterRules::roleTitle(member.role)) + QStringLiteral(": ") +
           isolated(member.name);
}

QString teamDetail(const SavedTeam &team)
{
    const int players = static_cast<int>(team.players.size());
    const int staff = static_cast<int>(team.staff.size());
    // English, the source, has a text of its own for one.
    return (players == 1
                ? QCoreApplication::translate("TeamsPage", "%n player", nullptr, players)
                : QCoreApplication::translate("TeamsPage", "%n players", nullptr, players)) +
           QStringLiteral(" \u00b7 ") +
           (staff == 1 ? QCoreApplication::translate("TeamsPage", "%n staff member", nullptr, staff)
                       : QCoreApplication::translate("TeamsPage", "%n staff", nullptr, staff));
}

} // namespace

QString TeamsPage::kindCaption() const
{
    return kind_ ? shownSentence(RosterRules::roleTitle(*kind_)) : tr("Player");
}

QString TeamsPage::saveCaption() const
{
    return editedRow_ ? tr("Save") : tr("Add");
}

QString TeamsPage::shirtCaption() const
{
    return tr("Shirt: %1").arg(ShirtColours::shownName(ShirtColours::shirtOf(team_.colour)));
}

QString TeamsPage::liberoShirtCaption() const
{
    return tr("Libero: %1").arg(ShirtColours::shownName(ShirtColours::shirtOf(team_.liberoColour)));
}

QColor TeamsPage::shirtShown() const
{
    return ShirtColours::readableOn(ShirtColours::shirtOf(team_.colour).colour, pageColour);
}

QColor TeamsPage::liberoShirtShown() const
{
    return ShirtColours::readableOn(ShirtColours::shirtOf(team_.liberoColour).colour, pageColour);
}

void TeamsPage::exportTeamClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::exportTeam);
}

void TeamsPage::openImportClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::openImport);
}

void TeamsPage::importBackClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::closeImport);
}

void TeamsPage::importRowClick(int row)
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::importFile, row);
}

void TeamsPage::importOtherClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::importOther);
}

void TeamsPage::shirtClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::nextShirt, Shirt::team);
}

void TeamsPage::liberoShirtClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::nextShirt, Shirt::libero);
}

void TeamsPage::openTeamsClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::openTeams);
}

void TeamsPage::teamsBackClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::closeTeams);
}

void TeamsPage::addTeamClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::openEditor, qint64(0));
}

void TeamsPage::teamRowClick(int row)
{
    if (row < 0 || row >= static_cast<int>(teamIds_.size()))
        return;
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::openEditor, teamIds_[row]);
}

void TeamsPage::teamDeleteClick(int row)
{
    if (row < 0 || row >= static_cast<int>(teamIds_.size()))
        return;
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::askDelete, teamIds_[row]);
}

void TeamsPage::deleteTeamYesClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::deleteAsked);
}

void TeamsPage::deleteTeamNoClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::keepAsked);
}

void TeamsPage::editorBackClick()
{
    clickThen(btnClickSound, ButtonWait::menu, &TeamsPage::closeEditor);
}

void TeamsPage::memberKindClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::nextKind);
}

void TeamsPage::memberSaveClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::takeMember);
}

void TeamsPage::memberRowClick(int row)
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::editMember, row);
}

void TeamsPage::memberRemoveClick(int row)
{
    clickThen(btnClickSound, ButtonWait::entry, &TeamsPage::removeMember, row);
}

// A toggle turns over at once, as the preferences' do; what it means is stored with the member.
void TeamsPage::captainClick()
{
    btnClickSound->play();
    captainToggle->setOn(!captainToggle->isOn());
}

void TeamsPage::liberoClick()
{
    btnClickSound->play();
    liberoToggle->setOn(!liberoToggle->isOn());
}

bool TeamsPage::goBack()
{
    if (deleteTeamScreen->isShown())
        deleteTeamNoClick();
    else if (importScreen->isShown())
        importBackClick();
    else if (editorScreen->isShown())
        editorBackClick();
    else if (teamsScreen->isShown())
        teamsBackClick();
    else
        return false;
    return true;
}

void TeamsPage::teamNameEdit()
{
    SavedTeam changed = team_;
    changed.name = teamName->text();
    tryStore(std::move(changed));
}

// A code is read from afar on the board: capitals, by the device's language, cut to its three.
void TeamsPage::teamCodeEdit()
{
    teamCode->setText(
        cutBetweenGraphemes(services().textCase.toUpper(teamCode->text()), TextLimits::code));
    SavedTeam changed = team_;
    changed.code = teamCode->text();
    tryStore(std::move(changed));
}

void TeamsPage::openTeams()
{
    showTeams();
    teamsScreen->show();
}

void TeamsPage::closeTeams()
{
    teamsScreen->hide();
}

void TeamsPage::openEditor(qint64 team)
{
    team_ = TeamBook(services().teams).team(team).value_or(SavedTeam{});
    teamName->setText(team_.name);
    teamCode->setText(team_.code);
    editorNote->setText({});
    kind_.reset();
    clearEntry();
    showMembers();
    emit teamChanged();
    editorScreen->show();
}

void TeamsPage::closeEditor()
{
    editorScreen->hide();
    showTeams();
}

void TeamsPage::askDelete(qint64 team)
{
    const std::optional<SavedTeam> found = TeamBook(services().teams).team(team);
    if (!found)
        return;
    asked_ = team;
    deleteTeamText->setText(tr("Delete %1 and its roster?").arg(isolated(found->name)));
    deleteTeamScreen->show();
}

void TeamsPage::deleteAsked()
{
    TeamBook(services().teams).remove(std::exchange(asked_, 0));
    deleteTeamScreen->hide();
    showTeams();
}

void TeamsPage::keepAsked()
{
    asked_ = 0;
    deleteTeamScreen->hide();
}

void TeamsPage::nextKind()
{
    if (!kind_)
        kind_ = staffRoles[0];
    else if (*kind_ == std::end(staffRoles)[-1])
        kind_.reset();
    else
        kind_ = *(std::find(std::begin(staffRoles), std::end(staffRoles), *kind_) + 1);
    editedRow_.reset();
    showEntry();
}

// The next colour of the palette; one that would not read as text on the dark pages is drawn
// lighter, and the note says so.
void TeamsPage::nextShirt(Shirt which)
{
    SavedTeam changed = team_;
    QString &colour = which == Shirt::team ? changed.colour : changed.liberoColour;
    const auto &palette = ShirtColours::palette();
    const auto current = std::find_if(palette.begin(), palette.end(), [&](const auto &shirt) {
        return shirt.name == ShirtColours::shirtOf(colour).name;
    });
    const auto &next = current + 1 == palette.end() ? palette.front() : *(current + 1);
    colour = next.colour.name();
    if (!tryStore(std::move(changed)))
        return;
    if (ShirtColours::readableOn(next.colour, pageColour) != next.colour)
        editorNote->setText(tr("%1 is drawn lighter on the screens, so that it reads")
                                .arg(ShirtColours::shownName(next)));
}

// The team's sheet into the documents folder, where a coach's spreadsheet opens it.
void TeamsPage::exportTeam()
{
    if (team_.id == 0) {
        editorNote->setText(shownSentence(RosterRules::teamRefusal(team_)));
        return;
    }
    const FilePicker::Request request{
        FilePicker::Purpose::Save, QCoreApplication::translate("TeamsPage", "Export the team"),
        services().device.documentsFolder(), teamFileName(team_.name, QStringLiteral("csv")),
        QStringLiteral("*.csv")};
    services().files.pick(request, [page = QPointer(this), team = team_.id](const auto &path) {
        if (page && path)
            page->exportTo(team, *path);
    });
}

void TeamsPage::exportTo(qint64 team, const QString &path)
{
    const SavedFile saved = TeamBook(services().teams).exportCsv(team, path);
    editorNote->setText(saved.isComplete()
                            ? tr("Saved %1").arg(isolated(QFileInfo(path).fileName()))
                            : tr("Not saved: %1").arg(saved.error));
}

// The documents folder's CSV files, newest first: where a coach's sheet is put, and where the
// editor's export writes.
void TeamsPage::openImport()
{
    importRows_.clear();
    importPaths_.clear();
    const QFileInfoList files =
        QDir(services().device.documentsFolder())
            .entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Time);
    for (const QFileInfo &file : files.mid(0, mostFilesOffered)) {
        importPaths_.append(file.filePath());
        importRows_.append(QVariantMap{{"name", file.fileName()},
                                       {"controller", QVariant::fromValue<QObject *>(this)}});
    }
    emit importRowsChanged();
    importNote->setText(files.isEmpty() ? tr("No CSV file in the documents folder") : QString());
    importScreen->show();
}

void TeamsPage::closeImport()
{
    importScreen->hide();
    showTeams();
}

void TeamsPage::importFile(int row)
{
    if (row >= 0 && row < importPaths_.size())
        importPath(importPaths_[row]);
}

void TeamsPage::importOther()
{
    const FilePicker::Request request{
        FilePicker::Purpose::Open, QCoreApplication::translate("TeamsPage", "Import a team"),
        services().device.documentsFolder(), QString(), QStringLiteral("*.csv")};
    services().files.pick(request, [page = QPointer(this)](const auto &path) {
        if (page && path)
            page->importPath(*path);
    });
}

void TeamsPage::importPath(const QString &path)
{
    const CsvTeam read = TeamBook(services().teams).importCsv(path);
    const QString file = isolated(QFileInfo(path).fileName());
    importNote->setText(read.team ? tr("Saved %1 with %2 players")
                                        .arg(isolated(read.team->name))
                                        .arg(read.team->players.size())
                                  : tr("%1 not imported: %2").arg(file, shownSentence(read.error)));
}

void TeamsPage::takeMember()
{
    SavedTeam changed = team_;
    const int players = static_cast<int>(changed.players.size());
    if (editsPlayer()) {
        bool isNumber = false;
        const int number = memberNumber->text().trimmed().toInt(&isNumber);
        const Player player{isNumber ? number : 0, memberName->text().trimmed(),
                            captainToggle->isOn(), liberoToggle->isOn()};
        if (editedRow_ && *editedRow_ < players)
            changed.players[std::size_t(*editedRow_)] = player;
        else
            changed.players.push_back(player);
    } else {
        const StaffMember member{*kind_, memberName->text().trimmed()};
        if (editedRow_ && *editedRow_ >= players)
            changed.staff[std::size_t(*editedRow_ - players)] = member;
        else
            changed.staff.push_back(member);
    }
    if (tryStore(std::move(changed)))
        clearEntry();
}

void TeamsPage::editMember(int row)
{
    const int players = static_cast<int>(team_.players.size());
    if (row < 0 || row >= players + static_cast<int>(team_.staff.size()))
        return;
    editedRow_ = row;
    if (row < players) {
        const Player &player = team_.players[std::size_t(row)];
        kind_.reset();
        memberNumber->setText(QString::number(player.number));
        memberName->setText(player.name);
        captainToggle->setOn(player.captain);
        liberoToggle->setOn(player.libero);
    } else {
        const StaffMember &member = team_.staff[std::size_t(row - players)];
        kind_ = member.role;
        memberName->setText(member.name);
    }
    showEntry();
}

void TeamsPage::removeMember(int row)
{
    SavedTeam changed = team_;
    const int players = static_cast<int>(changed.players.size());
    if (row < 0 || row >= players + static_cast<int>(changed.staff.size()))
        return;
    if (row < players)
        changed.players.erase(changed.players.begin() + row);
    else
        changed.staff.erase(changed.staff.begin() + (row - players));
    if (tryStore(std::move(changed)))
        clearEntry();
}

bool TeamsPage::tryStore(SavedTeam changed)
{
    const std::variant<qint64, QString> stored = TeamBook(services().teams).save(changed);
    if (const QString *refusal = std::get_if<QString>(&stored)) {
        editorNote->setText(shownSentence(*refusal));
        return false;
    }
    team_ = *TeamBook(services().teams).team(std::get<qint64>(stored));
    editorNote->setText({});
    showMembers();
    emit teamChanged();
    return true;
}

void TeamsPage::showTeams()
{
    teamRows_.clear();
    teamIds_.clear();
    for (const SavedTeam &team : TeamBook(services().teams).teams()) {
        teamIds_.push_back(team.id);
        teamRows_.append(QVariantMap{{"name", team.name},
                                     {"detail", teamDetail(team)},
                                     {"controller", QVariant::fromValue<QObject *>(this)}});
    }
    emit teamRowsChanged();
}

// A row carries its controller, so that its buttons reach it from inside the list.
QVariantMap TeamsPage::memberRow(const QString &line)
{
    return {{"line", line}, {"controller", QVariant::fromValue<QObject *>(this)}};
}

void TeamsPage::showMembers()
{
    memberRows_.clear();
    for (const Player &player : team_.players)
        memberRows_.append(memberRow(playerLine(player)));
    for (const StaffMember &member : team_.staff)
        memberRows_.append(memberRow(staffLine(member)));
    emit memberRowsChanged();
}

// The number and the two marks belong to a player only.
void TeamsPage::showEntry()
{
    memberNumber->setShown(editsPlayer());
    captainToggle->setShown(editsPlayer());
    liberoToggle->setShown(editsPlayer());
    emit entryChanged();
}

void TeamsPage::clearEntry()
{
    editedRow_.reset();
    memberNumber->setText({});
    memberName->setText({});
    captainToggle->setOn(false);
    liberoToggle->setOn(false);
    showEntry();
}
