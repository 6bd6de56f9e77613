#pragma once

#include <QCoreApplication>

// The international form's own texts, translated in this context: ScoresheetForm::tr("Set").
class ScoresheetForm
{
    Q_DECLARE_TR_FUNCTIONS(ScoresheetForm)
};
