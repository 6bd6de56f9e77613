/*
 * Carries out text commands against a running stage and answers each with a JSON object. The
 * constructor chooses where settings, journal, preferences and teams are kept, then builds the
 * stage over them and over the driver's own service objects. execute() splits a line into a
 * command and its text and hands it to the method for that command. Input such as a tap, an edit
 * or a stroke is posted to the stage, and advance() then lets the frames run that deliver it,
 * either as virtual frames or by waiting on the frame timer.
 */
#include "tools/scene-driver/SceneDriver.h"

#include "match/MatchDetails.h"
#include "match/MatchState.h"
#include "match/Signatures.h"
#include "platform/engine/PointerInput.h"
#include "platform/store/MemorySettings.h"
#include "platform/store/SqliteSettings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "scoresheet/ScoresheetExport.h"
#include "scoresheet/ScoresheetVerify.h"
#include "state/ChosenRules.h"
#include "state/MatchPicture.h"
#include "state/PreferenceKeys.h"
#include "teams/TeamBook.h"
#include "tools/scene-driver/JournalJson.h"
#include "tools/scene-driver/PendingLayout.h"
#include "tools/scene-driver/TeamsJson.h"
#include "tools/scene-driver/WidgetDump.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QPointer>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

QJsonObject failure(const QString &error)
{
    return {{"ok", false}, {"error", error}};
}

// The ok field goes in last, over any field of that name the caller passed.
QJsonObject success(QJsonObject fields = {})
{
    fields.insert("ok", true);
    return fields;
}

// Seconds as a count of virtual frames; nothing negative, nothing beyond a day.
std::optional<int> framesFor(const QString &seconds)
{
    // Rounds to the nearest frame at 60 a second: 1.5 gives 90, 0.01 gives 1 and 0.001 gives 0.
    // The limit of a day comes to 5,184,000 frames, which fits an int.
    bool isNumber = false;
    const double value = seconds.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || value < 0 || value > 86'400)
        return std::nullopt;
    return static_cast<int>(std::llround(value * 60));
}

// Lets execute() refuse "start now" instead of dropping the extra word. A new command without
// arguments has to be added here as well as to the chain in execute().
bool takesNoArguments(const QString &command)
{
    return command == u"start" || command == u"store" || command == u"log" ||
           command == u"journal" || command == u"matches" || command == u"preferences" ||
           command == u"languages" || command == u"teams";
}

// A screenshot or an export may make a new file or replace a regular one, never a device, a pipe,
// a folder or whatever a link points to.
bool isFileTarget(const QString &path)
{
    // The link test comes first because exists() and isFile() follow links: a link to nothing
    // would otherwise pass as a new file, and a link to a file as that file.
    const QFileInfo target(path);
    if (target.isSymLink())
        return false;
    return !target.exists() || target.isFile();
}

QJsonValue settingJson(const SettingValue &value)
{
    // A setting is either an int or a text, so whatever is not an int is read as a QString. A
    // third kind in the variant would need a branch here, as std::get throws on it.
    if (const int *number = std::get_if<int>(&value))
        return *number;
    return std::get<QString>(value);
}

} // namespace

SceneDriver::SceneDriver(Options options) : options_(std::move(options))
{
    // The in-memory stores are the default. They stay in use for journal, preferences and teams
    // when the caller lends its own settings, since only the SQLite branch below replaces them.
    JournalBackend *journalBackend = &memoryJournal_;
    preferences_ = &memoryPreferences_;
    teams_ = &memoryTeams_;
    // Three cases: settings lent by the caller win, even when a store path is given too; without
    // them an empty path means memory only; any other path opens a SQLite store that serves
    // settings, journal, preferences, board queue and teams together.
    if (!options_.settings && options_.storePath.isEmpty()) {
        ownSettings_ = std::make_unique<MemorySettings>();
    } else if (!options_.settings) {
        auto store = std::make_unique<SqliteSettings>(options_.storePath, log_);
        // These pointers lead into the store object itself. Moving the unique_ptr into
        // ownSettings_ does not move that object, so they stay good for as long as ownSettings_
        // holds it.
        journalBackend = &store->journal();
        preferences_ = &store->preferences();
        board_.keepQueueIn(store->boardQueue());
        teams_ = &store->teams();
        ownSettings_ = std::move(store);
    }
    settings_ = options_.settings ? options_.settings : ownSettings_.get();
    // From here the order matters: the journal needs its backend, the match needs journal and
    // settings, and the stage's services dereference all of them.
    journal_ = std::make_unique<Journal>(*journalBackend);
    match_ = std::make_unique<MatchInPlay>(*journal_, *settings_);
    journal_->tellScorer(settings_->openingNotice());
    // Runs before the stage is built, so the scenes start from the journal and settings as this
    // check leaves them.
    Picture::checkStoppedMatch(*journal_, *settings_, log_);
    // The share sheet and the screenshots come from the options when the caller lends them, else
    // from the driver's own members, as the other fakes do.
    stage_ = std::make_unique<Stage>(
        Services{*settings_, *journal_, *preferences_,
                 log_,       audio_,    app_,
                 network_,   web_,      device_,
                 calendar_,  textCase_, options_.shareSheet ? *options_.shareSheet : shareSheet_,
                 android_,   ads_,      options_.screenshots ? *options_.screenshots : screenshots_,
                 live_,      board_,    keyring_,
                 keepAwake_, *teams_,   filePicker_,
                 *match_},
        options_.scenes, options_.windowSize);
    live_.watch(*stage_);
    board_.watch(*stage_);
    // Each scene loaded becomes an entry for the log command. The stage is built by now but no
    // scene has been asked for by a command yet, so the first start is recorded too.
    QObject::connect(stage_.get(), &Stage::sceneLoaded, [this](const QString &name) {
        recorder_.record({{"type", "scene"}, {"name", name}});
    });
    stage_->window().show();
    // With a speed of 0 no timer is made, and advance() takes the missing timer as the sign to run
    // virtual frames. Then time moves on only as commands ask for it.
    if (options_.onDemandSpeed > 0) {
        frameTimer_ = std::make_unique<FrameTimer>(*stage_, options_.onDemandSpeed);
        frameTimer_->start();
    }
}

SceneDriver::~SceneDriver() = default;

// Lets the given number of frames pass before the command is answered. Without a frame timer they
// run at once, in this call. With one, the method serves the event loop until the timer has
// reached the script's time, so sockets and other events are handled meanwhile.
void SceneDriver::advance(int frames)
{
    if (!frameTimer_) {
        stage_->runVirtualFrames(frames);
        return;
    }
    // A command is an input of its own, and one of a frame waits for that frame.
    stage_->requestFrame();
    // The target is added up from command to command and not taken from the clock, so a late
    // answer does not push later commands back. Three waits of 60 frames end 180 frames after the
    // starting point, even if the first one overran.
    scriptTime_ += frames * ticksPerVirtualFrame;
    const std::uint64_t framesBefore = frameTimer_->framesRun();
    // As on virtual frames, whatever falls due by the script's time has happened before the next
    // command, however late a slow frame (a scene's load on a busy machine) let it run.
    const auto caughtUp = [&] {
        // An empty value means that no frame is planned, so nothing can still be due by the
        // script's time.
        const std::optional<Ticks> next = frameTimer_->nextFrameAt();
        return !next || *next > scriptTime_;
    };
    // Passing no frames needs only the clock to have reached the script's time. Otherwise a frame
    // must also have run since this command, so that posted input has been delivered, and no
    // planned frame may still be due.
    const auto isDone = [&] {
        return frameTimer_->elapsed() >= scriptTime_ &&
               (frames == 0 || (frameTimer_->framesRun() > framesBefore && caughtUp()));
    };
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    while (!isDone()) {
        // Past the script's time the frame loop's own timer ends the wait; this one only guards
        // it.
        const Ticks left = scriptTime_ - frameTimer_->elapsed();
        // Once the script's time is past but a frame is still owed, the time left is zero or less,
        // so the guard waits one frame's length instead.
        const Ticks until = left > 0 ? left : ticksPerVirtualFrame;
        // Stage time is divided by the speed to get real time: one second left at speed 10 arms
        // the timer for 100 ms. Rounding up keeps a fraction of a millisecond from becoming 0,
        // which would make the loop spin.
        wake.start(
            static_cast<int>(std::ceil(secondsFromTicks(until) * 1000 / options_.onDemandSpeed)));
        // Sleeps until any event arrives, which need not be the timer; the loop then tests again
        // and arms the timer afresh with the time now left.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Splits the line at the first space after the command. Most commands get the trimmed argument;
// type, set-str and details get the untrimmed rest, because spaces can belong to their text. For
// "set-str name  Ann" the rest is "name  Ann" with both spaces kept.
QJsonObject SceneDriver::execute(const QString &line)
{
    const QString trimmed = line.trimmed();
    // The command is looked for in the untrimmed line, so leading spaces do not shift the cut. A
    // line without a further space gives -1 and an empty rest.
    const QString command = trimmed.section(u' ', 0, 0);
    // The text of type and set-str is the rest of the line as given, spaces included.
    const qsizetype split = line.indexOf(u' ', line.indexOf(command) + command.size());
    const QString rest = split < 0 ? QString() : line.mid(split + 1);
    const QString argument = rest.trimmed();

    if (command.isEmpty())
        return failure(QStringLiteral("empty command"));
    if (takesNoArguments(command) && !argument.isEmpty())
        return failure(QStringLiteral("%1 takes no arguments").arg(command));
    if (command == u"start")
        return loadScene(options_.firstScene);
    if (command == u"scene")
        return loadScene(argument);
    if (command == u"tap")
        return tap(argument);
    if (command == u"type")
        return type(rest);
    if (command == u"back")
        return back(argument);
    if (command == u"wait")
        return wait(argument);
    if (command == u"frames")
        return frames(argument);
    if (command == u"focus")
        return focus(argument);
    if (command == u"network")
        return network(argument);
    if (command == u"date")
        return date(argument);
    if (command == u"ads")
        return adsMode(argument);
    if (command == u"get")
        return get(argument);
    if (command == u"set-int")
        return setInt(argument);
    if (command == u"set-str")
        return setString(rest);
    if (command == u"store")
        return store();
    if (command == u"preferences")
        return listPreferences();
    if (command == u"preference")
        return choosePreference(argument);
    if (command == u"rules")
        return rules(argument);
    if (command == u"languages")
        return listLanguages();
    if (command == u"language")
        return chooseLanguage(argument);
    if (command == u"dump")
        return dump(argument);
    if (command == u"journal")
        return journalJson(*journal_);
    if (command == u"matches")
        return matchesJson(*journal_);
    if (command == u"export")
        return exportSheet(argument);
    if (command == u"details")
        return details(rest);
    if (command == u"sign")
        return sign(argument);
    if (command == u"draw")
        return draw(argument);
    if (command == u"verify")
        return argument.isEmpty() ? failure(QStringLiteral("verify needs a path"))
                                  : verifyScoresheetFile(argument).json();
    if (command == u"teams")
        return success(teamsJson(TeamBook(*teams_).teams()));
    if (command == u"team")
        return team(argument);
    if (command == u"log")
        return log();
    if (command == u"screenshot")
        return screenshot(argument);
    if (command == u"window")
        return resizeWindow(argument);
    if (command == u"live")
        return liveSwitch(argument);
    return failure(QStringLiteral("unknown command: %1").arg(command));
}

// Serves both start, with the first scene from the options, and scene, with the name given. The
// load is finished when loadSceneNow() returns, so no frames are advanced here.
QJsonObject SceneDriver::loadScene(const QString &name)
{
    if (name.isEmpty())
        return failure(QStringLiteral("scene needs a name"));
    if (!stage_->loadSceneNow(name))
        return failure(QStringLiteral("scene %1 could not be loaded").arg(name));
    // Answered means kept: a program killed right after the answer finds the scene's entry stored.
    stage_->save();
    return success({{"scene", name}});
}

// Presses a button as a finger would and reports whether the press reached it. A text field is
// handed to tapField(), since its sign of success is an edit and not the tapped signal.
QJsonObject SceneDriver::tap(const QString &name)
{
    // A list makes its rows when it lays out: they are there to be named once it has.
    layOutPendingItems(*stage_->window().contentItem());
    // The lookup gives either a widget or the text of an error, so the error has to be ruled out
    // before std::get asks for the widget.
    const auto found = findWidget(*stage_, name);
    if (const QString *error = std::get_if<QString>(&found))
        return failure(*error);
    Widget *widget = std::get<Widget *>(found);
    if (!widget->isShownInHierarchy())
        return failure(QStringLiteral("%1 is not shown").arg(name));
    if (auto *field = qobject_cast<TextField *>(widget))
        return tapField(*field, name);
    auto *button = qobject_cast<Button *>(widget);
    if (!button)
        return failure(QStringLiteral("%1 is not a button").arg(name));
    if (!button->acceptsTaps())
        return failure(QStringLiteral("%1 is not interactable").arg(name));

    layOutPendingItems(*stage_->window().contentItem());
    // The middle in the widget's own coordinates, then mapped to the window: a button of 200 by 80
    // is pressed at its (100, 40), wherever its parents place it.
    const QPointF centre = widget->mapToScene(QPointF(widget->width() / 2, widget->height() / 2));
    bool pressed = false;
    // The button's own signal is the proof of the press. If something lies over the centre and
    // takes the tap, the signal stays away and the command fails.
    const QMetaObject::Connection watch =
        QObject::connect(button, &Button::tapped, [&pressed] { pressed = true; });
    stage_->post([this, centre] { sendTap(stage_->window(), centre); });
    advance(1);
    // The connection writes to a local variable, so it must be gone before this method returns; a
    // later tap would otherwise write to a dead stack frame.
    QObject::disconnect(watch);
    if (!pressed)
        return failure(QStringLiteral("%1 is covered at its centre").arg(name));
    return success();
}

// A finger on a field starts an edit there, as the keyboard's focus shows.
QJsonObject SceneDriver::tapField(TextField &field, const QString &name)
{
    layOutPendingItems(*stage_->window().contentItem());
    const QPointF centre = field.mapToScene(QPointF(field.width() / 2, field.height() / 2));
    // The tap may set off anything, including the end of the field, so it is watched through a
    // QPointer. A field that is gone counts as one that did not start an edit.
    const QPointer<TextField> tapped = &field;
    stage_->post([this, centre] { sendTap(stage_->window(), centre); });
    advance(1);
    if (!tapped || !tapped->isEditing())
        return failure(QStringLiteral("%1 is covered at its centre").arg(name));
    return success();
}

// Takes the name up to the first space and the text after exactly that one space: "box  hi" types
// " hi" into box, and "box" alone types an empty text.
QJsonObject SceneDriver::type(const QString &arguments)
{
    const QString name = arguments.section(u' ', 0, 0);
    const qsizetype split = arguments.indexOf(u' ');
    const QString text = split < 0 ? QString() : arguments.mid(split + 1);
    const auto found = findWidget(*stage_, name.trimmed());
    if (const QString *error = std::get_if<QString>(&found))
        return failure(*error);
    QPointer<TextField> field = qobject_cast<TextField *>(std::get<Widget *>(found));
    if (!field)
        return failure(QStringLiteral("%1 is not a text field").arg(name));
    if (!field->isShownInHierarchy())
        return failure(QStringLiteral("%1 is not shown").arg(name));
    // The edit runs later, within the frame, and the field may have gone by then; the QPointer is
    // therefore copied into the lambda and tested there.
    stage_->post([field, text] {
        if (field)
            field->userEdit(text);
    });
    advance(1);
    // Answers with what the field holds after the edit, which need not be the text sent, or with
    // an empty text if the field has gone.
    return success({{"text", field ? field->text() : QString()}});
}

QJsonObject SceneDriver::back(const QString &seconds)
{
    const std::optional<int> count = framesFor(seconds);
    if (!count)
        return failure(QStringLiteral("back needs seconds from 0 to 86400"));
    stage_->setBackHeld(true);
    // At least one frame runs with the key held, or the stage would see no press: "back 0" holds
    // it for 1 frame and "back 2" for 120. It is let go only after those frames.
    advance(std::max(1, *count));
    stage_->setBackHeld(false);
    return success();
}

QJsonObject SceneDriver::wait(const QString &seconds)
{
    const std::optional<int> count = framesFor(seconds);
    if (!count)
        return failure(QStringLiteral("wait needs seconds from 0 to 86400"));
    advance(*count);
    return success({{"frames", *count}});
}

QJsonObject SceneDriver::frames(const QString &count)
{
    bool isNumber = false;
    const int frames = count.toInt(&isNumber);
    // The same limit as wait, written in frames: 86,400 seconds at 60 a second.
    if (!isNumber || frames < 0 || frames > 86'400 * 60)
        return failure(QStringLiteral("frames needs a count from 0 to 5184000"));
    advance(frames);
    return success({{"frames", frames}});
}

QJsonObject SceneDriver::focus(const QString &state)
{
    if (state != u"lost" && state != u"gained")
        return failure(QStringLiteral("focus takes lost or gained"));
    // Only posted: no frame is advanced here, so a script that wants to see the effect follows
    // with wait or frames.
    stage_->postFocus(state == u"gained");
    return success();
}

QJsonObject SceneDriver::network(const QString &state)
{
    if (state != u"on" && state != u"off")
        return failure(QStringLiteral("network takes on or off"));
    network_.reachable = state == u"on";
    return success();
}

QJsonObject SceneDriver::date(const QString &text)
{
    // A day that is not in the calendar, such as 30 February, gives an invalid date and leaves the
    // driver's calendar as it was.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return failure(QStringLiteral("date takes YYYY-MM-DD"));
    calendar_.date = date;
    return success();
}

// The words auto, fail and hold set how the fake network behaves from now on. The word close
// instead acts once, on the interstitial being shown, and fails if there is none.
QJsonObject SceneDriver::adsMode(const QString &mode)
{
    if (mode == u"auto")
        ads_.setMode(FakeAdNetwork::Mode::Auto);
    else if (mode == u"fail")
        ads_.setMode(FakeAdNetwork::Mode::Fail);
    else if (mode == u"hold")
        ads_.setMode(FakeAdNetwork::Mode::Hold);
    else if (mode == u"close")
        return ads_.closeShown() ? success() : failure(QStringLiteral("no interstitial is shown"));
    else
        return failure(QStringLiteral("ads takes auto, fail, hold or close"));
    return success();
}

QJsonObject SceneDriver::get(const QString &key)
{
    if (key.isEmpty())
        return failure(QStringLiteral("get needs a key"));
    const std::optional<SettingValue> value = settings_->find(key);
    // A missing key is an answer and not a failure; the type tells it apart from a key that holds
    // an empty text.
    if (!value)
        return success({{"key", key}, {"type", "missing"}, {"value", QJsonValue()}});
    const bool isInt = std::holds_alternative<int>(*value);
    return success(
        {{"key", key}, {"type", isInt ? "int" : "string"}, {"value", settingJson(*value)}});
}

QJsonObject SceneDriver::setInt(const QString &arguments)
{
    const QStringList parts = arguments.split(u' ', Qt::SkipEmptyParts);
    bool isNumber = false;
    // The flag stays false unless there are exactly two words, so the one test below covers a
    // wrong count, a text that is no number and a number too big for 32 bits, such as 3000000000.
    const int value = parts.size() == 2 ? parts.at(1).toInt(&isNumber) : 0;
    if (!isNumber)
        return failure(QStringLiteral("set-int takes a key and a 32-bit integer"));
    settings_->setInt(parts.at(0), value);
    return success();
}

QJsonObject SceneDriver::setString(const QString &arguments)
{
    const QString key = arguments.section(u' ', 0, 0).trimmed();
    if (key.isEmpty())
        return failure(QStringLiteral("set-str takes a key and a text"));
    // Only the first space separates key and text, so further spaces are stored. A key with no
    // text after it is set to the empty string.
    const qsizetype split = arguments.indexOf(u' ');
    settings_->setString(key, split < 0 ? QString() : arguments.mid(split + 1));
    return success();
}

QJsonObject SceneDriver::store()
{
    QJsonObject keys;
    for (const QString &key : settings_->keys()) {
        if (const std::optional<SettingValue> value = settings_->find(key))
            keys.insert(key, settingJson(*value));
    }
    return success({{"keys", keys}});
}

QJsonObject SceneDriver::listPreferences()
{
    QJsonObject all;
    for (const SwitchKey &key : Preference::every)
        all.insert(key.name(), preferences_->isOn(key));
    return success({{"preferences", all}});
}

QJsonObject SceneDriver::choosePreference(const QString &arguments)
{
    const QStringList words = arguments.split(u' ', Qt::SkipEmptyParts);
    // With no words at all the search matches nothing, so an empty argument ends in the same
    // failure as an unknown name.
    const auto key = std::find_if(
        Preference::every.begin(), Preference::every.end(),
        [&](const SwitchKey &each) { return !words.isEmpty() && each.name() == words[0]; });
    if (key == Preference::every.end() || words.size() > 2)
        return failure(QStringLiteral("preference needs a preference's name, then on or off"));
    if (words.size() == 2) {
        if (words[1] != u"on" && words[1] != u"off")
            return failure(QStringLiteral("a preference is on or off"));
        preferences_->setOn(*key, words[1] == u"on");
    }
    // One word only reads the preference and two set it first. Either way the state is read back
    // from the store for the answer.
    return success({{"name", key->get().name()}, {"on", preferences_->isOn(*key)}});
}

// The rules of the match in play, else the ones chosen for the next match; or a preset chosen, or
// a field of the custom rules set.
QJsonObject SceneDriver::rules(const QString &arguments)
{
    const QStringList words = arguments.split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 1) {
        const std::optional<RulesPreset> preset = presetNamed(words[0]);
        if (!preset)
            return failure(QStringLiteral("rules PRESET is indoor, beach, pool or custom"));
        choosePreset(*preferences_, *preset);
    } else if (!words.isEmpty()) {
        if (words[0] != u"set" || words.size() != 3)
            return failure(QStringLiteral("rules set needs a field and a value"));
        // An edit without rules is a refusal and carries its reason; the method then returns
        // before anything is applied to the settings.
        const RulesEdit edit = setCustomField(*preferences_, words[1], words[2]);
        if (!edit.rules)
            return failure(edit.refusal);
    }
    // A change made during a match is kept in the preferences but not applied to the settings
    // here, as a match is in play whenever activeMatch() is not 0.
    if (!words.isEmpty() && journal_->activeMatch() == 0)
        applyChosenRules(*preferences_, *settings_);
    // Only a plain "rules" shows those of the match. After a change the answer shows the chosen
    // rules, even with a match in play, so the script sees what it has just set.
    const bool inPlay = words.isEmpty() && journal_->activeMatch() != 0;
    const Rules shown =
        inPlay ? rulesOfMatch(journal_->events()) : chosenRules(*preferences_, *settings_);
    return success({{"rules", QJsonObject::fromVariantMap(rulesFacts(shown))},
                    {"of", inPlay ? QStringLiteral("match") : QStringLiteral("chosen")}});
}

QJsonObject SceneDriver::listLanguages()
{
    QJsonArray all;
    for (const Translations::Language &language : Translations::languages())
        all.append(QJsonObject{{"code", language.code}, {"name", language.name}});
    return success({{"languages", all}});
}

// The driver speaks English until told otherwise; the choice is the driver's, not a stored
// preference of the scorer's.
QJsonObject SceneDriver::chooseLanguage(const QString &code)
{
    // An empty code skips the choice and just reports the language in use.
    if (!code.isEmpty() && !stage_->translations().choose(code))
        return failure(QStringLiteral("unknown language: %1 (see languages)").arg(code));
    return success({{"language", stage_->translations().chosen()}});
}

QJsonObject SceneDriver::dump(const QString &name)
{
    // Laid out first, so that rows a list has yet to make can be found and the sizes dumped are
    // the settled ones.
    layOutPendingItems(*stage_->window().contentItem());
    const auto found = findWidget(*stage_, name);
    if (const QString *error = std::get_if<QString>(&found))
        return failure(*error);
    return success(dumpWidget(*std::get<Widget *>(found)));
}

QJsonObject SceneDriver::log()
{
    return success({{"events", recorder_.take()}});
}

QJsonObject SceneDriver::resizeWindow(const QString &size)
{
    const QStringList sides = size.split(u' ', Qt::SkipEmptyParts);
    bool wide = false;
    bool high = false;
    // value() gives an empty text for a side that is absent, and that fails to parse, so reading
    // both before the count is tested is no risk: "window 800" ends in the usage error.
    const int width = sides.value(0).toInt(&wide);
    const int height = sides.value(1).toInt(&high);
    const auto fits = [](int side) { return side >= 100 && side <= 8000; };
    if (sides.size() != 2 || !wide || !high || !fits(width) || !fits(height))
        return failure(QStringLiteral("window needs a width and a height from 100 to 8000"));
    stage_->window().resize(width, height);
    // The platform reports the new size as an event; the canvas follows it before the next command.
    QCoreApplication::processEvents();
    return success({{"width", width}, {"height", height}});
}

QJsonObject SceneDriver::screenshot(const QString &path)
{
    if (path.isEmpty())
        return failure(QStringLiteral("screenshot needs a path"));
    if (!isFileTarget(path))
        return failure(QStringLiteral("%1 is not a regular file").arg(path));
    // QSaveFile writes beside the target and replaces it only on commit(). If the encoding fails,
    // the method returns without a commit and an earlier file at that path stays whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(stage_->grabScreen()) || !file.commit())
        return failure(QStringLiteral("cannot write %1").arg(path));
    return success({{"path", path}});
}

QJsonObject SceneDriver::exportSheet(const QString &arguments)
{
    const std::optional<SheetFormat> format = sheetFormatNamed(arguments.section(u' ', 0, 0));
    // Everything after the format is the path, so it may hold spaces.
    const QString path = arguments.section(u' ', 1).trimmed();
    if (!format || path.isEmpty())
        return failure(QStringLiteral("export takes pdf, csv or json and a path"));
    if (!isFileTarget(path))
        return failure(QStringLiteral("%1 is not a regular file").arg(path));
    // The match in play, else the newest one; a match of 0 means that the journal has none.
    Scoresheet sheet = scoresheetOfActiveOrNewest(*journal_);
    if (sheet.match == 0)
        return failure(QStringLiteral("no match to export"));
    // Written on the thread pool as the app writes it; the answer waits for the whole file, while
    // the driver's own sockets keep being served.
    QFutureWatcher<SavedFile> watcher;
    QEventLoop written;
    // Connected before setFuture(), so that a quick export cannot finish unheard.
    QObject::connect(&watcher, &QFutureWatcher<SavedFile>::finished, &written, &QEventLoop::quit);
    watcher.setFuture(exportScoresheet(std::move(sheet), *format, path));
    // Entering the loop for a finished export could wait for nothing. One that finishes just after
    // this test is still heard, as the watcher reports through this thread's events, which exec()
    // handles.
    if (!watcher.isFinished())
        written.exec();
    const SavedFile saved = watcher.result();
    if (!saved.isComplete())
        return failure(QStringLiteral("cannot write %1: %2").arg(path, saved.error));
    return success({{"path", path}, {"bytes", saved.bytes}});
}

// The word import takes the rest of the line as its path, while export takes an id first: "export
// 3 my team.csv" writes team 3 to "my team.csv". The book is made anew for each command over the
// store chosen in the constructor.
QJsonObject SceneDriver::team(const QString &arguments)
{
    const QString action = arguments.section(u' ', 0, 0);
    TeamBook book(*teams_);
    if (action == u"import") {
        const QString path = arguments.section(u' ', 1).trimmed();
        if (path.isEmpty())
            return failure(QStringLiteral("team import needs a path"));
        const CsvTeam read = book.importCsv(path);
        if (!read.team)
            return failure(read.error);
        return success(
            {{"team", read.team->id}, {"players", static_cast<int>(read.team->players.size())}});
    }
    if (action != u"export")
        return failure(QStringLiteral("team takes import PATH or export ID PATH"));
    bool isNumber = false;
    const qint64 id = arguments.section(u' ', 1, 1).toLongLong(&isNumber);
    const QString path = arguments.section(u' ', 2).trimmed();
    if (!isNumber || path.isEmpty())
        return failure(QStringLiteral("team export needs a team's id and a path"));
    if (!isFileTarget(path))
        return failure(QStringLiteral("%1 is not a regular file").arg(path));
    const SavedFile saved = book.exportCsv(id, path);
    if (!saved.isComplete())
        return failure(QStringLiteral("cannot write %1: %2").arg(path, saved.error));
    return success({{"path", path}, {"bytes", saved.bytes}});
}

// Without arguments it lists the details the journal holds now. With a field it notes the text,
// saves, and answers with the value read back from the journal.
QJsonObject SceneDriver::details(const QString &arguments)
{
    if (arguments.trimmed().isEmpty()) {
        QJsonObject details;
        const QMap<QString, QString> current = MatchDetails::currentDetails(*journal_);
        for (auto detail = current.begin(); detail != current.end(); ++detail)
            details.insert(detail.key(), detail.value());
        return success({{"details", details}});
    }
    // The text is the rest of the line as given, spaces included; none clears the field.
    const QString field = arguments.section(u' ', 0, 0);
    const QString text = arguments.section(u' ', 1);
    if (!MatchDetails::note(*journal_, field, text))
        return failure(QStringLiteral("details takes one of %1 and a text")
                           .arg(MatchDetails::fields.join(QStringLiteral(", "))));
    stage_->save();
    return success(
        {{"field", field}, {"text", MatchDetails::currentDetails(*journal_).value(field)}});
}

QJsonObject SceneDriver::sign(const QString &arguments)
{
    const QString role = arguments.section(u' ', 0, 0);
    const QString protest = arguments.section(u' ', 1).trimmed();
    // The only second word allowed is protest; it reaches the signing below as a flag, and a
    // different word is refused before the journal is touched.
    if (role.isEmpty() || (!protest.isEmpty() && protest != u"protest"))
        return failure(QStringLiteral("sign takes a role and, after the match, protest"));
    // A short fixed stroke: a line and a hook, as a finger would sign.
    const QVariantList strokes{QVariantList{0.1, 0.7, 0.3, 0.3, 0.5, 0.6, 0.7, 0.2, 0.9, 0.5},
                               QVariantList{0.2, 0.8, 0.8, 0.8}};
    // An empty text means that the signature was taken; otherwise the text is the reason for
    // refusing, and the method returns without saving.
    if (const QString refused = Signatures::sign(*journal_, role, strokes, !protest.isEmpty());
        !refused.isEmpty())
        return failure(refused);
    stage_->save();
    const qint64 match = journal_->activeOrNewest();
    return success(
        {{"role", role}, {"closed", Signatures::isClosed(journal_->backend().events(match))}});
}

// A finger drawn over a widget, through points given in it (0 to 1 across and down), as a real
// press, moves and release: whatever covers a point takes it.
QJsonObject SceneDriver::draw(const QString &arguments)
{
    const QStringList parts = arguments.split(u' ', Qt::SkipEmptyParts);
    const auto usage = [] {
        return failure(QStringLiteral("draw takes a widget and pairs of x y from 0 to 1"));
    };
    // One widget name and whole pairs make an odd count: "pad 0 0 1 1" is 5 parts and 2 points.
    // The limit of 201 allows 100 points.
    if (parts.size() < 3 || parts.size() % 2 == 0 || parts.size() > 201)
        return usage();
    const auto found = findWidget(*stage_, parts.front());
    if (const QString *error = std::get_if<QString>(&found))
        return failure(*error);
    Widget *widget = std::get<Widget *>(found);
    if (!widget->isShownInHierarchy())
        return failure(QStringLiteral("%1 is not shown").arg(parts.front()));
    layOutPendingItems(*stage_->window().contentItem());
    QList<QPointF> points;
    for (qsizetype at = 1; at < parts.size(); at += 2) {
        bool readX = false;
        bool readY = false;
        const double x = parts[at].toDouble(&readX);
        const double y = parts[at + 1].toDouble(&readY);
        if (!readX || !readY || x < 0 || x > 1 || y < 0 || y > 1)
            return usage();
        // A fraction of the widget's size, mapped to the window: x of 0.25 on a widget 400 wide is
        // 100 from its left edge. The points are gathered before anything is posted, so a bad pair
        // late in the line draws nothing.
        points.append(widget->mapToScene(QPointF(x * widget->width(), y * widget->height())));
    }
    stage_->post([this, points] { sendStroke(stage_->window(), points); });
    advance(1);
    // Tells how many points were sent, not which widget took them.
    return success({{"points", static_cast<int>(points.size())}});
}

QJsonObject SceneDriver::liveSwitch(const QString &state)
{
    if (state == u"off") {
        live_.stop();
        return success();
    }
    if (state != u"on")
        return failure(QStringLiteral("live needs on or off"));
    // The address comes back only if the page has started; an empty one is the sign of failure.
    const QString address = live_.start();
    if (address.isEmpty())
        return failure(QStringLiteral("the live page could not start"));
    return success({{"url", address}});
}
