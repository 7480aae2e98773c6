// Modification commands of the parameter objects, as they come from the
// server or a base file: read by name, then replayed on a base that holds
// the time frame and the hour labels.

#include "fuzz/Support.h"

#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"

#include "core/calendar/Type_JourOB.h"
#include "core/xi/BaseXiMemoire.h"

#include "compat/rtl/DateTime.h"

namespace {

class TBaseFuzz : public TBaseXi
{
    CV_CLASSE(TBaseFuzz, TBaseXi)

    TBaseFuzz() : TBaseXi(1) {}

    TParametresTemps* Temps = nullptr;
    TParametresLibelleHeure* Libelles = nullptr;

protected:
    void CreerParametres() override
    {
        AjouterParametres(Temps = Nouveau<TParametresTemps>());
        AjouterParametres(Libelles = Nouveau<TParametresLibelleHeure>(Temps));
    }
    void CreerTables() override {}
};

TBaseFuzz* NouvelleBase()
{
    auto* base = Nouveau<TBaseFuzz>();
    const TDateTime debut = EncodeDate(2024, 9, 2);
    TypeParametresTempsInitiaux cadre;
    cadre.PremiereDate = debut;
    cadre.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi);
    cadre.PlacesParHeure = 2;
    cadre.HeuresParJour = 10;
    cadre.NombreSemaines = 52;
    base->Temps->InitialiserParDefaut(cadre, debut);
    base->Libelles->InitialiserParDefaut();
    return base;
}

void EcrireGraines()
{
    TBaseFuzz* base = NouvelleBase();
    const Ref<TBaseTransMemoire> trans = NouveauRef<TBaseTransMemoire>(base);
    TBaseTransMemoire::Attacher(base, trans);
    TypeDomaine verrou;
    verrou.AjouterIntervalle(1, 3);
    base->Temps->SetDomaineVerrouillage(verrou);
    base->Temps->SetNombreSemaines(40);
    base->Temps->SetDateMajSMS(EncodeDate(2024, 9, 5));
    base->Temps->SetClotureAutomatique(true);
    base->Temps->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiAVendredi));
    base->Libelles->SetHoraire(TypePositionPlage::H_Debut, 3, QStringLiteral("09h35"));
    base->Libelles->SetVisibleImpressionPlanning(TypePositionPlage::H_Fin, 19, false);
    base->Libelles->SetVisibleEcranKrt(TypePositionPlage::H_Debut, 5, false);
    Integer numero = 0;
    for (const TypeCommandeSerialisee& c : trans->Commandes())
        fuzz::Graine(QStringLiteral("commande-%1").arg(numero++), c.Flux);
    TBaseTransMemoire::Attacher(base, nullptr);
    Liberer(base);
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray commande = fuzz::Octets(AData, ATaille);
    {
        QString classe;
        Integer indice = 0;
        auto* parametres = Nouveau<TDictionnaireParametres>();
        try {
            TCommandeParametresBase::Lire(commande, classe, indice, parametres);
        } catch (const Exception&) {
        }
        Liberer(parametres);
    }
    TBaseFuzz* base = NouvelleBase();
    try {
        TCommandeParametresBase::Executer(base, commande);
    } catch (const Exception&) {
    }
    Liberer(base);
    return 0;
}
