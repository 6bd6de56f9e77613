#include "details/MatchDetailsPage.h"

#include "match/MatchDetails.h"
#include "platform/store/Journal.h"
#include "state/ButtonWaits.h"

namespace {

void collectFields(QQuickItem &item, std::vector<std::pair<QString, TextField *>> &found)
{
    for (QQuickItem *child : item.childItems()) {
        if (auto *field = qobject_cast<TextField *>(child)) {
            const QString detail = field->property("detail").toString();
            if (MatchDetails::fields.contains(detail))
                found.emplace_back(detail, field);
        }
        collectFields(*child, found);
    }
}

} // namespace

std::vector<std::pair<QString, TextField *>> MatchDetailsPage::fields() const
{
    std::vector<std::pair<QString, TextField *>> found;
    collectFields(*detailFields, found);
    return found;
}

void MatchDetailsPage::openDetailsClick()
{
    btnClickSound->play();
    const QMap<QString, QString> current = MatchDetails::currentDetails(services().journal);
    for (const auto &[detail, field] : fields()) {
        field->setMaxLength(detail == MatchDetails::remarks ? MatchDetails::remarksLength
                                                            : MatchDetails::detailLength);
        field->setText(current.value(detail));
    }
    detailsScreen->show();
}

void MatchDetailsPage::detailsDoneClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &MatchDetailsPage::keepChanges);
}

bool MatchDetailsPage::goBack()
{
    if (!detailsScreen->isShownInHierarchy())
        return false;
    keepChanges();
    return true;
}

// Only what changed is journaled, so a look at the panel adds nothing to the match.
void MatchDetailsPage::keepChanges()
{
    Journal &journal = services().journal;
    const QMap<QString, QString> current = MatchDetails::currentDetails(journal);
    for (const auto &[detail, field] : fields()) {
        const QString text = MatchDetails::keptText(detail, field->text().trimmed());
        if (text != current.value(detail))
            MatchDetails::note(journal, detail, text);
        field->endEditing();
    }
    detailsScreen->hide();
}
