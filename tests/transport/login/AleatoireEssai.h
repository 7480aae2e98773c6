#pragma once
// A random source the tests fix: bytes counting up from a seed, draws
// taken from a list (then 0), every bound asked recorded.

#include "transport/login/Challenge.h"

#include <QList>

namespace essai_login {

class TAleatoireFixe : public TObjetInterfacable, public virtual ISourceAleatoire
{
    CV_CLASSE(TAleatoireFixe, TObjetInterfacable)
    CV_INTERFACES(TAleatoireFixe, ISourceAleatoire)

    explicit TAleatoireFixe(Byte ADepart = 0x40) : TObjetInterfacable(TLiberation::ALaDerniereReference), Suivant(ADepart) {}

    void Remplir(void* ADestination, qsizetype ATaille) override
    {
        auto* o = static_cast<Byte*>(ADestination);
        for (qsizetype i = 0; i < ATaille; ++i)
            o[i] = Suivant++;
    }
    Cardinal Tirer(Cardinal ANombre) override
    {
        Bornes.append(ANombre);
        const Cardinal valeur = Tirages.isEmpty() ? 0 : Tirages.takeFirst();
        return valeur % ANombre;
    }

    Byte Suivant;
    QList<Cardinal> Tirages;
    QList<Cardinal> Bornes;
};

} // namespace essai_login
