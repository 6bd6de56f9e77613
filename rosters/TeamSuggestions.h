#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

#include <QStringList>

// The saved teams offered under the name page's name fields: after each edit, the teams whose
// names start with what the field holds, in a short list under it that may cover the page while
// it shows. A tap puts the name into the field as typing it would, and picks that team for the
// side (SavedTeams::pick); a name typed by hand picks none.
class TeamSuggestions : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(TextField *editText1 MEMBER editText1)
    Q_PROPERTY(TextField *editText2 MEMBER editText2)
    Q_PROPERTY(Widget *suggestions1 MEMBER suggestions1)
    Q_PROPERTY(Widget *suggestions2 MEMBER suggestions2)
    // The names each list offers, as the fields would hold them.
    Q_PROPERTY(QStringList names1 READ names1 NOTIFY namesChanged)
    Q_PROPERTY(QStringList names2 READ names2 NOTIFY namesChanged)

public:
    using Behaviour::Behaviour;

    // Few enough to stay clear of the page's bottom half.
    static constexpr int mostOffered = 3;

    QStringList names1() const { return offered_[0].names; }
    QStringList names2() const { return offered_[1].names; }

    Q_INVOKABLE void suggestion1Click(int row);
    Q_INVOKABLE void suggestion2Click(int row);

signals:
    void namesChanged();

protected:
    void created() override;
    // Coming back to the name page shows no list from before.
    void enabled() override;

private:
    struct Offer
    {
        QStringList names;
        std::vector<qint64> teams;
    };

    void offerFor(int side);
    void take(int side, int row);
    void hideOffers();
    TextField *field(int side) const { return side == 1 ? editText1 : editText2; }
    Widget *list(int side) const { return side == 1 ? suggestions1 : suggestions2; }

    Sound *btnClickSound = nullptr;
    TextField *editText1 = nullptr;
    TextField *editText2 = nullptr;
    Widget *suggestions1 = nullptr;
    Widget *suggestions2 = nullptr;

    std::array<Offer, 2> offered_;
    // While a tap puts a name in, the field's edit is the pick's own.
    bool taking_ = false;
};
