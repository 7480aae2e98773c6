#pragma once
// The display engine: the work groups, the composition of the current
// display and the two strips that show them. It validates and follows
// addresses ("group.tab.display"), keeps the last ten displays visited with
// back and forward, cycles through displays from the keyboard and lists the
// displays and menu commands the search form finds.

#include "app/display/CVControleCollectionAffichage.h"
#include "app/display/I_MoteurAffichage.h"

#include "compat/vcl/Menus.h"

#include <QStringList>

class TFicheRechercheAffichage;

CV_ENUM(TypeOptionMoteurAffichage, omaHistorique, omaRecherche)
using TypeOptionsMoteurAffichage = TEnsemble<TypeOptionMoteurAffichage>;

namespace RS_ImplMoteurAffichage {
CV_RESOURCESTRING(ImplMoteurAffichage, SAvancerVers, "Avancer vers \"%s\"\r\n(Alt + flèche droite)")
CV_RESOURCESTRING(ImplMoteurAffichage, SRevenirA, "Revenir à \"%s\"\r\n(Alt + flèche gauche)")
CV_RESOURCESTRING(ImplMoteurAffichage, SListeHistorique, "Clic droit affiche la liste des 10 derniers affichages parcourus")
CV_RESOURCESTRING(ImplMoteurAffichage, SSuivant, "Suivant")
CV_RESOURCESTRING(ImplMoteurAffichage, SPrecedent, "Précédent")
} // namespace RS_ImplMoteurAffichage

// An entry the search form lists: its text and its object (a display or a
// menu item).
struct TEntreeRecherche
{
    QString Texte;
    TObject* Objet = nullptr;
};
using TListeEntreesRecherche = QList<TEntreeRecherche>;

class TMoteurAffichage : public TObjetInterfacable, public virtual IMoteurAffichage
{
    CV_CLASSE(TMoteurAffichage, TObjetInterfacable)
    CV_INTERFACES(TMoteurAffichage, IMoteurAffichage)

    static constexpr Integer cTailleHistorique = 10;

    TMoteurAffichage(TCVGroupesDeTravail* AGroupes, TCVCompositionAffichage* AComposition,
                     TGestionnaireInvocateursMultiples* AGestionnaire, TypeOptionsMoteurAffichage AOptions,
                     const QString& AAdresseMemorisee);
    ~TMoteurAffichage() override;

    TCVGroupesDeTravail* GetGroupesDeTravail() override { return FGroupesDeTravail; }
    TCVCompositionAffichage* GetComposition() override { return FComposition.Get(); }
    TMainMenu* GetMenuPrincipal() override { return FMenuPrincipal; }
    void SetMenuPrincipal(TMainMenu* AMenu) override { FMenuPrincipal = AMenu; }
    void AttacherControles(TCVControleOngletsEtAffichages* AOnglets, TCVControleCollectionAffichage* AGroupes) override;
    void SetAdresseMemorisee(const QString& AAdresse) override { FAdresseMemorisee = AAdresse; }
    void ValiderAdresseMemorisee() override;
    bool EstAdresseValide(const QString& AAdresse) override;
    bool EstCheminValide(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) override;
    QString GetAdressePremierAffichage() override;
    QString GetAdressePremierAffichageDOnglet(const QString& AGroupe, const QString& AOnglet) override;
    QString GetAdresseMemorisee() override { return FAdresseMemorisee; }
    void AfficherAffichage(TCVAffichage* AAffichage) override;
    bool NaviguerVersAdresse(const QString& AAdresse, bool AStrict) override;
    bool NaviguerVers(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage, bool AStrict) override;
    bool NaviguerVersOnglet(const QString& AGroupe, const QString& AOnglet, const QString& AAffichageDefaut,
                            bool AStrict) override;
    void AbonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne) override;
    void DesabonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne) override;
    Integer AjouterObjetPossede(TObject* AObjet) override;
    bool ActualiserGroupesDeTravail(bool AAllerAuRemplacant, bool AActualiserSiInchange) override;
    void RafraichirControles() override;
    bool TraiterTouche(Word AToucheVirtuelle, TShiftState AShift) override;
    void FermerRecherche() override;

    // The displays and commands the search form lists.
    TListeEntreesRecherche ListeEntreesRecherche();
    void AfficherRecherche(TObject* ASender = nullptr, bool ADeroulant = false);
    void Reculer(TObject* ASender, bool ADeroulant);
    void Avancer(TObject* ASender, bool ADeroulant);
    void AllerAEntreeHistorique(Integer AIndex);
    void AfficherMenuHistorique(TCVFlatBoutonImage* ABouton);

    const QList<TAffichage*>& Historique() const { return FHistorique; }
    Integer IndexHistorique() const { return FIndexHistorique; }
    TypeOptionsMoteurAffichage Options() const { return FOptions; }
    TFicheRechercheAffichage* FicheRecherche() const { return FFicheRecherche; }
    TCVControleOngletsEtAffichages* ControleOnglets() const { return FControleOnglets.Get(); }
    TCVControleCollectionAffichage* ControleGroupes() const { return FControleGroupes.Get(); }

    static QString LibelleComplet(TObjetAffichage* AObjet);
    static QString CheminMenu(TMenuItem* AElement);

private:
    void EmpilerHistorique(TAffichage* AAffichage);
    void MettreAJourBoutonsHistorique();
    void ParcourirMenu(TMenuItem* AElement, TListeEntreesRecherche& AListe);
    QList<TObjetAffichage*> TousLesObjets() const;
    void SurActualisation();
    void SurChoixHistorique(TObject* ASender);

    TMainMenu* FMenuPrincipal = nullptr;
    TCVGroupesDeTravail* FGroupesDeTravail;
    Ref<TCVCompositionAffichage> FComposition;
    QString FAdresseMemorisee;
    TypeOptionsMoteurAffichage FOptions;
    QList<TObject*> FObjetsPossedes;
    bool FAvecHistorique = false;
    QList<TAffichage*> FHistorique;
    Integer FIndexHistorique = -1;
    bool FNavigationHistoriqueEnCours = false;
    TFicheRechercheAffichage* FFicheRecherche = nullptr;
    TGarde<TCVControleOngletsEtAffichages> FControleOnglets;
    TGarde<TCVControleCollectionAffichage> FControleGroupes;
};

#include "app/core/RapportErreur.h"

// Error reports carry the address of the display shown ("AffichageCourant").
class TFournisseurInformationsRapportErreurMoteurAffichage : public TObject
{
    CV_CLASSE(TFournisseurInformationsRapportErreurMoteurAffichage, TObject)

    TFournisseurInformationsRapportErreurMoteurAffichage(const Ref<IGestionRapportErreur>& AGestion, IMoteurAffichage* AMoteur);
    ~TFournisseurInformationsRapportErreurMoteurAffichage() override;

private:
    class TFournisseur;
    Ref<IGestionRapportErreur> FGestion;
    Ref<IFournisseurInformationsRapportErreur> FFournisseur;
};

// Makes the engines of the secondary settings dialogs.
struct IUtilitaireMoteurAffichageParametreSecondaire : virtual IInterface
{
    CV_INTERFACE(IUtilitaireMoteurAffichageParametreSecondaire, IInterface, "{F75F94EB-E0A1-42A0-AD07-C83ADB86DF39}")
    // Over fresh settings groups, and a fresh composition when none is given.
    virtual Ref<IMoteurAffichage> CreerMoteurParametreSecondaire(TCVCompositionAffichage* AComposition) = 0;
};
