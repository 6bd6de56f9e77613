#include "boards/BoardSwitch.h"

#include "platform/services/Board.h"
#include "platform/services/Keyring.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

namespace {

const QString offline = QStringLiteral("offline");

QString statusText(Board::State state)
{
    switch (state) {
    case Board::State::Online:
        return QStringLiteral("Publishing to the board.");
    case Board::State::Offline:
        return QStringLiteral("The broker cannot be reached; trying again.");
    case Board::State::Off:
        break;
    }
    return {};
}

} // namespace

void BoardSwitch::created()
{
    const BoardAddress saved = services().board.savedAddress();
    brokerHost->setText(saved.host);
    brokerPort->setText(QString::number(saved.port));
    courtName->setText(saved.court);
    brokerUser->setText(saved.user);
    boardOffline->setText(offline);
}

// The mark shares the live switch's place, which a five-set match's rows fill.
bool BoardSwitch::offlineMarkShown() const
{
    return services().board.state() == Board::State::Offline && services().settings.getInt(MatchKey::Set) != 5;
}

void BoardSwitch::update(double)
{
    boardOffline->setShown(offlineMarkShown());
    // Off keeps what the last attempt said.
    const Board::State state = services().board.state();
    const QString status = statusText(state);
    if (state != Board::State::Off && boardStatus->text() != status)
        boardStatus->setText(status);
}

FrameDemand BoardSwitch::frameDemand() const
{
    const Board::State state = services().board.state();
    return FrameDemand::nextFrameWhen(boardOffline->isShown() != offlineMarkShown()
                                      || (state != Board::State::Off && boardStatus->text() != statusText(state)));
}

void BoardSwitch::boardClick()
{
    btnClickSound->play();
    start(waitForboardClick());
}

void BoardSwitch::boardStopClick()
{
    btnClickSound->play();
    start(waitForboardStopClick());
}

Routine BoardSwitch::waitForboardClick()
{
    return after(0.3, &BoardSwitch::startBoard);
}

Routine BoardSwitch::waitForboardStopClick()
{
    return after(0.3, &BoardSwitch::stopBoard);
}

void BoardSwitch::startBoard()
{
    bool portIsNumber = false;
    const int port = brokerPort->text().trimmed().toInt(&portIsNumber);
    const BoardAddress address{brokerHost->text(), portIsNumber ? port : 0, courtName->text(),
                               brokerUser->text()};
    // The password leaves the field at once, for the keyring: it is never kept or shown here.
    const QString typed = brokerPassword->text();
    brokerPassword->setText({});
    Board &board = services().board;
    if (!typed.isEmpty()) {
        services().keyring.write(typed);
        if (!board.start(address, typed))
            boardStatus->setText(QStringLiteral("Check the broker's address and port."));
        return;
    }
    // The answer may come after this screen is gone; it needs nothing of it.
    services().keyring.read(
        [&board, address](const QString &saved) { board.start(address, saved); });
}

void BoardSwitch::stopBoard()
{
    services().board.stop();
    boardStatus->setText({});
}
