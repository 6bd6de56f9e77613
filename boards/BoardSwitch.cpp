#include "boards/BoardSwitch.h"

#include "platform/services/Board.h"
#include "platform/services/Keyring.h"
#include "state/ButtonWaits.h"
#include "state/MatchInPlay.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// MQTT's own ports: a port left at one follows the TLS choice to the other.
const QString plainPort = QStringLiteral("1883");
const QString tlsPort = QStringLiteral("8883");

// The broker's refusal in plain words, from MQTT's return code: 3.1.1's, or 5's.
QString refusalText(int code)
{
    switch (code) {
    case 1:
        return QCoreApplication::translate("BoardSwitch",
                                           "The broker refused: it speaks another MQTT version");
    case 2:
    case 133:
        return QCoreApplication::translate("BoardSwitch",
                                           "The broker refused the court's client id");
    case 4:
    case 134:
        return QCoreApplication::translate("BoardSwitch",
                                           "The broker refused: wrong user or password");
    case 5:
    case 135:
        return QCoreApplication::translate("BoardSwitch",
                                           "The broker refused the login: not authorised");
    case 138:
        return QCoreApplication::translate("BoardSwitch",
                                           "The broker refused: this court is banned");
    default:
        return QCoreApplication::translate("BoardSwitch", "The broker refused the connection");
    }
}

// The state's sentence, ended by what waits for the broker and what could not wait, or by what it
// says alone; short enough for the status's one line.
QString withQueue(const QString &reason, const QString &alone, const Board &board)
{
    QStringList parts;
    if (const int waiting = board.waitingEvents(); waiting == 1)
        parts.append(QCoreApplication::translate("BoardSwitch", "%n update waits", nullptr, 1));
    else if (waiting > 1)
        parts.append(
            QCoreApplication::translate("BoardSwitch", "%n updates wait", nullptr, waiting));
    if (const int dropped = board.droppedEvents(); dropped > 0)
        parts.append(QCoreApplication::translate("BoardSwitch", "%n dropped", nullptr, dropped));
    if (parts.isEmpty())
        return reason + alone + u'.';
    return reason + QStringLiteral("; ") + parts.join(QStringLiteral(", ")) + u'.';
}

QString statusText(const Board &board)
{
    switch (board.state()) {
    case Board::State::Online:
        return QCoreApplication::translate("BoardSwitch", "Publishing to the board.");
    case Board::State::Offline:
        return withQueue(QCoreApplication::translate("BoardSwitch", "The broker cannot be reached"),
                         QCoreApplication::translate("BoardSwitch", "; trying again"), board);
    case Board::State::Untrusted:
        return withQueue(
            QCoreApplication::translate("BoardSwitch", "The broker's certificate is not trusted"),
            {}, board);
    case Board::State::Refused:
        return withQueue(refusalText(board.refusal()), {}, board);
    case Board::State::Denied:
        return withQueue(
            QCoreApplication::translate("BoardSwitch", "This user may not publish as this court"),
            {}, board);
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
    boardTlsMark->setSwitchedOn(saved.tls);
    if (boardOffline)
        boardOffline->setText(tr("offline", "the board's broker cannot be reached"));
}

// The mark shares the live switch's place, which a five-set match's rows fill. A broker that is
// not trusted, or that refuses the login or its messages, gets nothing, as one away does.
bool BoardSwitch::offlineMarkShown() const
{
    const Board::State state = services().board.state();
    return (state == Board::State::Offline || state == Board::State::Untrusted ||
            state == Board::State::Refused || state == Board::State::Denied) &&
           services().match.matchState().format.rules.sets != 5;
}

void BoardSwitch::update(double)
{
    if (boardOffline)
        boardOffline->setShown(offlineMarkShown());
    // Off keeps what the last attempt said.
    const Board &board = services().board;
    const QString status = statusText(board);
    if (board.state() != Board::State::Off && boardStatus->text() != status)
        boardStatus->setText(status);
}

FrameDemand BoardSwitch::frameDemand() const
{
    const Board &board = services().board;
    return FrameDemand::nextFrameWhen(
        (boardOffline && boardOffline->isShown() != offlineMarkShown()) ||
        (board.state() != Board::State::Off && boardStatus->text() != statusText(board)));
}

void BoardSwitch::boardClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &BoardSwitch::startBoard);
}

void BoardSwitch::boardStopClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &BoardSwitch::stopBoard);
}

void BoardSwitch::boardTlsClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &BoardSwitch::switchTls);
}

void BoardSwitch::switchTls()
{
    const bool tls = !boardTlsMark->isSwitchedOn();
    boardTlsMark->setSwitchedOn(tls);
    if (brokerPort->text().trimmed() == (tls ? plainPort : tlsPort))
        brokerPort->setText(tls ? tlsPort : plainPort);
}

void BoardSwitch::startBoard()
{
    bool portIsNumber = false;
    const int port = brokerPort->text().trimmed().toInt(&portIsNumber);
    const BoardAddress address{brokerHost->text(), portIsNumber ? port : 0, courtName->text(),
                               brokerUser->text(), boardTlsMark->isSwitchedOn()};
    // The password leaves the field at once, for the keyring: it is never kept or shown here.
    const QString typed = brokerPassword->text();
    brokerPassword->setText({});
    Board &board = services().board;
    if (!typed.isEmpty()) {
        services().keyring.write(typed);
        if (!board.start(address, typed))
            boardStatus->setText(tr("Check the broker's address and port."));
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
