#include "archive/base/UtilitaireParametresBase.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/text/PileEntiers.h"
#include "model/OBBaseXi.h"
#include "model/ParametresOB_Proprietes.h"
#include "netbase/client/Instanciateurs.h"

#include <algorithm>
#include <memory>

TUtilitaireParametresBase::TUtilitaireParametresBase(const QString& ANomFichier, const Ref<IInstanciateurBase>& AInstanciateurBase)
    : FNomFichier(ANomFichier)
{
    EmpilerRangBaseCourant();
    TListeNetBases* liste = ListeNetBases();
    // The first free rank other than the main base's: a rank that is free
    // below an occupied one is never raised onto it.
    FRangBase = std::max<Integer>(liste->PremierRangLibre(0), 1);
    FNetBase = liste->CreerNetBase(FRangBase, AInstanciateurBase);
}

TUtilitaireParametresBase::~TUtilitaireParametresBase()
{
    if (!FNetBase)
        return;
    TListeNetBases* liste = nullptr;
    try {
        FNetBase->Fermer();
    } catch (const Exception&) {
        // The rank is released all the same.
    }
    if (TryListeNetBases(liste) && liste->NetBase(FRangBase) == FNetBase)
        liste->SupprimerNetBase(FRangBase);
}

bool TUtilitaireParametresBase::LireParametres()
{
    return FNetBase && FNetBase->PeutLireFichier(FNomFichier);
}

bool TUtilitaireParametresBase::VerifierNomBaseOriginal(const QString&, const QString&)
{
    return true;
}

TBaseXiOB* TUtilitaireParametresBaseOB::GetBaseXiOB() const
{
    TListeNetBases* liste = nullptr;
    return TryListeNetBases(liste) ? dynamic_cast<TBaseXiOB*>(liste->BaseXi(FRangBase)) : nullptr;
}

QString TUtilitaireParametresBaseOB::GetStrCarteIdentite()
{
    TBaseXiOB* base = GetBaseXiOB();
    return base ? base->ParametresProprietes()->GetCarteIdentite() : QString();
}

bool LireIdentiteBase(const QString& ANomFichier, Cardinal& AIdentifiant, QString& AGuid)
{
    AIdentifiant = 0;
    AGuid.clear();
    const Ref<IInstanciateurBase> instanciateur = TSingletonDictionnaireExtensions::Get<IFournisseurInstanciateurBaseAuxiliaire>()->CreerInstanciateur();
    std::unique_ptr<TUtilitaireParametresBaseOB, void (*)(TUtilitaireParametresBaseOB*)> utilitaire(
        Nouveau<TUtilitaireParametresBaseOB>(ANomFichier, instanciateur), [](TUtilitaireParametresBaseOB* u) { Liberer(u); });
    if (!utilitaire->LireParametres())
        return false;
    TBaseXiOB* base = utilitaire->GetBaseXiOB();
    if (!base)
        return false;
    AIdentifiant = base->ParametresProprietes()->GetIdentificateurBase();
    AGuid = base->Identifiant();
    return true;
}
