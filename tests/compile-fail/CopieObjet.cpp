// Objects have an identity: they cannot be copied (exceptions alone are
// values), and they are freed through their class, never through one of
// their interfaces. Each FAUTE_* macro puts one fault in; without any, this
// compiles.

#include "core/object/ObjetInterfacable.h"

class TCompteEssai : public TObject
{
    CV_CLASSE(TCompteEssai, TObject)
    Integer Solde = 0;
};

struct IServiceEssai : virtual IInterface
{
    CV_INTERFACE(IServiceEssai, IInterface, "{4B7E2D90-3C1A-4E5F-8D6B-9A0C1E2F3D4B}")
    virtual Integer Valeur() = 0;
};

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai
{
    CV_CLASSE(TServiceEssai, TObjetInterfacable)
    CV_INTERFACES(TServiceEssai, IServiceEssai)
    TServiceEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Integer Valeur() override { return 1; }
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
#elif defined(FAUTE_LIBERATION_PAR_INTERFACE)
void Fermer(IServiceEssai* AService)
{
    delete AService;
}
#endif

TCompteEssai* Ouvrir()
{
    return Nouveau<TCompteEssai>();
}

Ref<IServiceEssai> Servir()
{
    return NouveauRef<IServiceEssai, TServiceEssai>();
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
