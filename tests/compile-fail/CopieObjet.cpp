// Objects have an identity and cannot be copied; exceptions alone are values.
// Each FAUTE_* macro puts one fault in; without any, this compiles.

#include "core/object/ObjetInterfacable.h"

class TCompteEssai : public TObject
{
    CV_CLASSE(TCompteEssai, TObject)
    Integer Solde = 0;
};

class TServiceEssai : public TObjetInterfacable
{
    CV_CLASSE(TServiceEssai, TObjetInterfacable)
    TServiceEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
};

class EEssaiRefus : public EConvertError
{
    CV_EXCEPTION(EEssaiRefus, EConvertError)
};

#if defined(FAUTE_COPIE)
TCompteEssai* Dupliquer(const TCompteEssai& ACompte)
{
    return new TCompteEssai(ACompte);
}
#elif defined(FAUTE_AFFECTATION)
void Recopier(TCompteEssai& ACible, const TCompteEssai& ASource)
{
    ACible = ASource;
}
#elif defined(FAUTE_COPIE_INTERFACABLE)
TServiceEssai* Dupliquer(const TServiceEssai& AService)
{
    return new TServiceEssai(AService);
}
#endif

TCompteEssai* Ouvrir()
{
    return Nouveau<TCompteEssai>();
}

Exception* Conserver(const EEssaiRefus& AErreur)
{
    return AErreur.Clone();
}

void Relever(const EEssaiRefus& AErreur)
{
    EEssaiRefus copie = AErreur;
    copie = AErreur;
    throw copie;
}
