#include "model/OBBaseXi.h"

#include "core/serialization/DescripteursChamps.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "model/ParametresOB_Archivage.h"
#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_DemiPension.h"
#include "model/ParametresOB_ExportICAL.h"
#include "model/ParametresOB_ExportNotavia.h"
#include "model/ParametresOB_ExportSQL.h"
#include "model/ParametresOB_ExportTexte.h"
#include "model/ParametresOB_ImportTexte.h"
#include "model/ParametresOB_IndispoParDefaut.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_LibelleSequence.h"
#include "model/ParametresOB_ModificationTraduction.h"
#include "model/ParametresOB_Notation.h"
#include "model/ParametresOB_Proprietes.h"
#include "model/ParametresOB_Sauvegarde.h"
#include "model/ParametresOB_Site.h"
#include "model/ParametresOB_StatutProfesseur.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_CopieUtilisateur.h"

TBaseXiOB::TBaseXiOB(Integer ANumero, const Ref<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte,
                     const Ref<IInformationApplication>& AInformationApplication, const Ref<IInterface>& AGestionDroits,
                     const Ref<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs,
                     const Ref<IInfosServeurDonneesEnCours>& AInfosServeurDonnees)
    : TBaseXiOB_Base(ANumero), FGestionUtilisateurConnecte(AGestionUtilisateurConnecte), FHorloge([] { return Now(); })
{
    if (AInformationApplication)
        Extensions()->AjouterExtension(IInformationApplication::IID, AInformationApplication);
    if (AGestionDroits)
        Extensions()->AjouterExtension(GUID_GestionDroitsFonctionnelsBase, AGestionDroits);
    if (AGestionBaseUtilisateurs)
        Extensions()->AjouterExtension(IGestionBaseUtilisateurs::IID, AGestionBaseUtilisateurs);
    if (AInfosServeurDonnees)
        Extensions()->AjouterExtension(IInfosServeurDonneesEnCours::IID, AInfosServeurDonnees);
}

Ref<IGestionBaseUtilisateurs> TBaseXiOB::GestionBaseUtilisateurs() const
{
    return Extensions()->Get<IGestionBaseUtilisateurs>();
}

void TBaseXiOB::ReinitialiserParametres()
{
    const TDateTime maintenant = FHorloge();
    ParametresTemps()->InitialiserParDefaut(ParametresTempsParDefaut(DateOf(maintenant)), maintenant);
    ParametresLibelleHeure()->InitialiserParDefaut();
    ParametresLibelleSequence()->InitialiserParDefaut();
    ParametresDemiPension()->InitialiserParDefaut();
    ParametresSite()->InitialiserParDefaut();
    ParametresConfiguration()->InitialiserParDefaut();
    ParametresProprietes()->InitialiserParDefaut();
    ParametresModificationTraduction()->InitialiserParDefaut();
    ParametresStatutProfesseur()->InitialiserParDefaut();
    ParametresExportICAL()->InitialiserParDefaut();
    ParametresExportNotavia()->InitialiserParDefaut();
    ParametresExportSQL()->InitialiserParDefaut();
    ParametresExportTexte()->InitialiserParDefaut();
    ParametresImportTexte()->InitialiserParDefaut();
    ParametresArchivage()->InitialiserParDefaut();
    ParametresSauvegarde()->InitialiserParDefaut();
    ParametresSauvegardeMonoposte()->InitialiserParDefaut();
    ParametresIndispoParDefaut()->InitialiserParDefaut();
    ParametresNotation()->InitialiserParDefaut();
}

TXiClientServeur_* TBaseXiOB::TableParGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const
{
    return Associations()->Tables(TypeInfo<TypeGenreRessourceSourceIdentifiant>()).value(int(AGenre));
}

QString TBaseXiOB::GetCarteIdentite() const
{
    return ParametresProprietes()->GetCarteIdentite();
}

TypeModifiant TBaseXiOB::ModifiantCourant() const
{
    return TypeModifiant{TypeGenreModifiant::dmUtilisateur, CopieUtilisateur()->NumeroCopieUtilisateurCourant()};
}

QList<TypeReferenceInvalide> TBaseXiOB::VerifierReferences() const
{
    QList<TypeReferenceInvalide> invalides;
    for (TXiClientServeur_* table : Tables()) {
        if (table->ReferencementsSortants().isEmpty())
            continue;
        for (Cardinal numero : table->GetNumerosArticles()) {
            const void* contenu = TCustomXi::ContenuArticle(table, numero);
            for (TReferencement* r : table->ReferencementsSortants())
                if (!r->EstValide(contenu))
                    invalides.append(TypeReferenceInvalide{table, numero, r->FChamp->FNomChamp});
        }
    }
    return invalides;
}

void TBaseXiOB::ApresLecture()
{
    TBaseXiOB_Base::ApresLecture();
    for (TXiClientServeur_* table : Tables()) {
        const Ref<IGestionnaireArticlesInitiaux> gestionnaire = GestionnaireArticlesInitiaux(table->ClassType());
        if (!gestionnaire)
            continue;
        try {
            gestionnaire->PreparerArticlesInitiaux(true);
            gestionnaire->InitialiserArticles(true);
        } catch (const Exception&) {
        }
    }
}
