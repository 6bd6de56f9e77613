#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"
#include "teams/SavedTeam.h"

#include <QVariantList>

#include <optional>

// The saved teams' page, over the page it was opened from: the list of teams (add, edit, delete
// after one question) and a team's editor (its name and code, its players and staff). Every
// change is stored at once when the team keeps the roster rules; else the rule it breaks shows
// in one line and nothing changes.
class TeamsPage : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *teamsScreen MEMBER teamsScreen)
    Q_PROPERTY(Widget *editorScreen MEMBER editorScreen)
    Q_PROPERTY(Widget *deleteTeamScreen MEMBER deleteTeamScreen)
    Q_PROPERTY(Widget *importScreen MEMBER importScreen)
    Q_PROPERTY(Label *importNote MEMBER importNote)
    Q_PROPERTY(Label *deleteTeamText MEMBER deleteTeamText)
    Q_PROPERTY(TextField *teamName MEMBER teamName)
    Q_PROPERTY(TextField *teamCode MEMBER teamCode)
    Q_PROPERTY(Label *editorNote MEMBER editorNote)
    Q_PROPERTY(Button *memberKind MEMBER memberKind)
    Q_PROPERTY(TextField *memberNumber MEMBER memberNumber)
    Q_PROPERTY(TextField *memberName MEMBER memberName)
    Q_PROPERTY(Toggle *captainToggle MEMBER captainToggle)
    Q_PROPERTY(Toggle *liberoToggle MEMBER liberoToggle)
    // The rows of the two lists, as plain maps: {"name", "detail"} a team, {"line"} a member,
    // each with "controller", this page's.
    Q_PROPERTY(QVariantList teamRows READ teamRows NOTIFY teamRowsChanged)
    Q_PROPERTY(QVariantList memberRows READ memberRows NOTIFY memberRowsChanged)
    // The CSV files of the documents folder, newest first: {"name"} a file, with "controller".
    Q_PROPERTY(QVariantList importRows READ importRows NOTIFY importRowsChanged)
    // What the kind button shows ("Player", "Head coach", ...), and the entry's own button ("Add",
    // or "Save" while it edits a member of the list).
    Q_PROPERTY(QString kindCaption READ kindCaption NOTIFY entryChanged)
    Q_PROPERTY(QString saveCaption READ saveCaption NOTIFY entryChanged)
    // The team's shirt colours by name, and as its text is drawn on the dark pages.
    Q_PROPERTY(QString shirtCaption READ shirtCaption NOTIFY teamChanged)
    Q_PROPERTY(QString liberoShirtCaption READ liberoShirtCaption NOTIFY teamChanged)
    Q_PROPERTY(QColor shirtShown READ shirtShown NOTIFY teamChanged)
    Q_PROPERTY(QColor liberoShirtShown READ liberoShirtShown NOTIFY teamChanged)

public:
    using Behaviour::Behaviour;

    QVariantList teamRows() const { return teamRows_; }
    QVariantList memberRows() const { return memberRows_; }
    QVariantList importRows() const { return importRows_; }
    // As many files as the import page shows whole.
    static constexpr int mostFilesOffered = 6;
    QString kindCaption() const;
    QString saveCaption() const;
    QString shirtCaption() const;
    QString liberoShirtCaption() const;
    QColor shirtShown() const;
    QColor liberoShirtShown() const;

    Q_INVOKABLE void openTeamsClick();
    Q_INVOKABLE void teamsBackClick();
    Q_INVOKABLE void addTeamClick();
    Q_INVOKABLE void teamRowClick(int row);
    Q_INVOKABLE void teamDeleteClick(int row);
    Q_INVOKABLE void deleteTeamYesClick();
    Q_INVOKABLE void deleteTeamNoClick();
    Q_INVOKABLE void editorBackClick();
    Q_INVOKABLE void teamNameEdit();
    Q_INVOKABLE void teamCodeEdit();
    Q_INVOKABLE void exportTeamClick();
    Q_INVOKABLE void openImportClick();
    Q_INVOKABLE void importBackClick();
    Q_INVOKABLE void importRowClick(int row);
    Q_INVOKABLE void importOtherClick();
    Q_INVOKABLE void shirtClick();
    Q_INVOKABLE void liberoShirtClick();
    Q_INVOKABLE void memberKindClick();
    Q_INVOKABLE void captainClick();
    Q_INVOKABLE void liberoClick();
    Q_INVOKABLE void memberSaveClick();
    Q_INVOKABLE void memberRowClick(int row);
    Q_INVOKABLE void memberRemoveClick(int row);
    // The back key: leaves the page in view as its own No or Back does; false when none is up.
    bool goBack();

signals:
    void teamRowsChanged();
    void memberRowsChanged();
    void importRowsChanged();
    void entryChanged();
    void teamChanged();

private:
    // Who the entry row makes: a player, or a member of the staff in that role.
    using Kind = std::optional<StaffRole>;

    void openTeams();
    void closeTeams();
    void openEditor(qint64 team);
    void closeEditor();
    void askDelete(qint64 team);
    void deleteAsked();
    void keepAsked();
    void takeMember();
    void editMember(int row);
    void removeMember(int row);
    void nextKind();
    // The file comes from the platform's picker, which starts in the documents folder.
    void exportTeam();
    void exportTo(qint64 team, const QString &path);
    void openImport();
    void closeImport();
    void importFile(int row);
    void importOther();
    void importPath(const QString &path);
    enum class Shirt { team, libero };
    void nextShirt(Shirt which);

    // Stores the changed team when it keeps the rules and shows it; else says why.
    bool tryStore(SavedTeam changed);
    void showTeams();
    void showMembers();
    QVariantMap memberRow(const QString &line);
    void showEntry();
    void clearEntry();
    bool editsPlayer() const { return !kind_.has_value(); }

    Sound *btnClickSound = nullptr;
    Widget *teamsScreen = nullptr;
    Widget *editorScreen = nullptr;
    Widget *deleteTeamScreen = nullptr;
    Widget *importScreen = nullptr;
    Label *importNote = nullptr;
    Label *deleteTeamText = nullptr;
    TextField *teamName = nullptr;
    TextField *teamCode = nullptr;
    Label *editorNote = nullptr;
    Button *memberKind = nullptr;
    TextField *memberNumber = nullptr;
    TextField *memberName = nullptr;
    Toggle *captainToggle = nullptr;
    Toggle *liberoToggle = nullptr;

    QVariantList teamRows_;
    QVariantList memberRows_;
    QVariantList importRows_;
    QStringList importPaths_;
    std::vector<qint64> teamIds_;
    // The team in the editor as stored (id 0 until its first change is).
    SavedTeam team_;
    Kind kind_;
    // The row of members the entry edits; nullopt while it adds one.
    std::optional<int> editedRow_;
    qint64 asked_ = 0;
};
