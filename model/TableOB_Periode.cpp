#include "model/TableOB_Periode.h"

QString TXiPeriode::GetLibelle(Cardinal ANumero, bool AAvecCalendrier) const
{
    const TypePeriode* p = Contenu(ANumero);
    if (!p)
        return QString();
    if (AAvecCalendrier && Calendriers())
        if (const TypeCalendrier* c = Calendriers()->Contenu(p->NumeroCalendrier))
            return c->Libelle + QStringLiteral(" > ") + p->Libelle;
    return p->Libelle;
}
