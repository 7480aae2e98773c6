#include "app/display/ImplMoteurAffichage.h"

#include "app/display/FicheRechercheAffichage.h"

#include "compat/rtl/Format.h"
#include "compat/vcl/Forms.h"

namespace {

bool EstMontre(TObjetAffichage* AObjet) { return AObjet && AObjet->EstActifEtVisible(); }

QString Partie(const QStringList& AParties, Integer AIndice)
{
    return AIndice < AParties.size() ? AParties.at(AIndice) : QString();
}

} // namespace

TMoteurAffichage::TMoteurAffichage(TCVGroupesDeTravail* AGroupes, TCVCompositionAffichage* AComposition,
                                   TGestionnaireInvocateursMultiples* AGestionnaire,
                                   TypeOptionsMoteurAffichage AOptions, const QString& AAdresseMemorisee)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FGroupesDeTravail(AGroupes), FComposition(AComposition),
      FAdresseMemorisee(AAdresseMemorisee), FOptions(AOptions)
{
    if (FGroupesDeTravail)
        FGroupesDeTravail->SetGestionnaireEvenements(AGestionnaire);
    if (FComposition) {
        FComposition->SetGroupesDeTravail(FGroupesDeTravail);
        FComposition->FSurActualisation = [this] { SurActualisation(); };
    }
    FAvecHistorique = FOptions.Contient(TypeOptionMoteurAffichage::omaHistorique);
    if (FOptions.Contient(TypeOptionMoteurAffichage::omaRecherche))
        FFicheRecherche = CreerFicheRechercheAffichage(
            [this] {
                QList<QPair<QString, TObject*>> liste;
                for (const TEntreeRecherche& e : ListeEntreesRecherche())
                    liste.append({e.Texte, e.Objet});
                return liste;
            },
            [this](const QString& AAdresse) { NaviguerVersAdresse(AAdresse, true); });
    if (FGroupesDeTravail)
        FGroupesDeTravail->Init();
}

TMoteurAffichage::~TMoteurAffichage()
{
    for (TObject* objet : std::as_const(FObjetsPossedes))
        Liberer(objet);
    FObjetsPossedes.clear();
    if (FComposition)
        FComposition->FSurActualisation = nullptr;
    if (FGroupesDeTravail)
        Liberer(FGroupesDeTravail);
    FGroupesDeTravail = nullptr;
    FComposition = Ref<TCVCompositionAffichage>();
    FHistorique.clear();
    if (FFicheRecherche)
        Liberer(FFicheRecherche);
}

void TMoteurAffichage::AttacherControles(TCVControleOngletsEtAffichages* AOnglets, TCVControleCollectionAffichage* AGroupes)
{
    FControleOnglets = AOnglets;
    FControleGroupes = AGroupes;
    if (!(FOptions == TypeOptionsMoteurAffichage{}) && AGroupes) {
        Integer bits = 0;
        if (FOptions.Contient(TypeOptionMoteurAffichage::omaHistorique))
            bits |= TCVControleCollectionAffichage::cBoutonsHistorique;
        if (FOptions.Contient(TypeOptionMoteurAffichage::omaRecherche))
            bits |= TCVControleCollectionAffichage::cBoutonRecherche;
        AGroupes->ConfigurerBoutons(bits, TActionBoutonCollection::De<&TMoteurAffichage::Reculer>(this),
                                    TActionBoutonCollection::De<&TMoteurAffichage::Avancer>(this),
                                    TActionBoutonCollection::De<&TMoteurAffichage::AfficherRecherche>(this));
        MettreAJourBoutonsHistorique();
    }
}

void TMoteurAffichage::ValiderAdresseMemorisee()
{
    if (!EstAdresseValide(FAdresseMemorisee))
        FAdresseMemorisee.clear();
}

bool TMoteurAffichage::EstAdresseValide(const QString& AAdresse)
{
    const QStringList parties = TCollectionAffichage::SplitAdresse(AAdresse);
    return EstCheminValide(Partie(parties, 0), Partie(parties, 1), Partie(parties, 2));
}

bool TMoteurAffichage::EstCheminValide(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage)
{
    if (AGroupe.isEmpty() || !FGroupesDeTravail)
        return false;
    TGroupeDeTravail* groupe = FGroupesDeTravail->GetItemFromID(AGroupe);
    if (!EstMontre(groupe))
        return false;
    if (AOnglet.isEmpty() && AAffichage.isEmpty())
        return true;
    TOnglet* onglet = groupe->Onglets() ? groupe->Onglets()->GetItemFromID(AOnglet) : nullptr;
    if (!EstMontre(onglet))
        return false;
    if (AAffichage.isEmpty())
        return true;
    TAffichage* affichage = onglet->GetAffichages() ? onglet->GetAffichages()->GetItemFromID(AAffichage) : nullptr;
    return EstMontre(affichage);
}

QString TMoteurAffichage::GetAdressePremierAffichage()
{
    if (!FGroupesDeTravail)
        return QString();
    for (Integer g = 0; g < FGroupesDeTravail->Nombre(); ++g) {
        TGroupeDeTravail* groupe = FGroupesDeTravail->GetItemFromIndex(g);
        if (!EstMontre(groupe) || !groupe->Onglets())
            continue;
        for (Integer o = 0; o < groupe->Onglets()->Nombre(); ++o) {
            const QString adresse = GetAdressePremierAffichageDOnglet(groupe->ID, groupe->Onglets()->GetItemFromIndex(o)->ID);
            if (!adresse.isEmpty())
                return adresse;
        }
    }
    return QString();
}

QString TMoteurAffichage::GetAdressePremierAffichageDOnglet(const QString& AGroupe, const QString& AOnglet)
{
    if (!EstCheminValide(AGroupe, AOnglet, QString()) || AOnglet.isEmpty())
        return QString();
    TOnglet* onglet = FGroupesDeTravail->GetItemFromID(AGroupe)->Onglets()->GetItemFromID(AOnglet);
    TAffichages* affichages = onglet->GetAffichages();
    if (!affichages)
        return QString();
    for (Integer a = 0; a < affichages->Nombre(); ++a)
        if (EstMontre(affichages->GetItemFromIndex(a)))
            return affichages->GetItemFromIndex(a)->GetAdresse();
    return QString();
}

void TMoteurAffichage::AfficherAffichage(TCVAffichage* AAffichage)
{
    if (!FComposition)
        return;
    FermerRecherche();
    if (!AAffichage) {
        FAdresseMemorisee = FComposition->GetAdresseCourante();
        FHistorique.clear();
        FIndexHistorique = -1;
        MettreAJourBoutonsHistorique();
    }
    FComposition->ChangerAffichage(AAffichage, nullptr);
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (groupes)
        groupes->SetEnabled(FComposition->Hote() != nullptr);
    if (TCVControleOngletsEtAffichages* onglets = FControleOnglets.Get())
        if (onglets->Visible() && !(groupes && groupes->Enabled()))
            onglets->SetVisible(false);
    if (!FNavigationHistoriqueEnCours && FAvecHistorique && groupes && groupes->Visible() && AAffichage &&
        FComposition->Hote()) {
        while (FHistorique.size() > FIndexHistorique + 1)
            FHistorique.removeLast();
        EmpilerHistorique(AAffichage);
    }
    FNavigationHistoriqueEnCours = false;
}

void TMoteurAffichage::EmpilerHistorique(TAffichage* AAffichage)
{
    if (!FHistorique.isEmpty() && FHistorique.last() == AAffichage)
        return;
    FHistorique.append(AAffichage);
    while (FHistorique.size() > cTailleHistorique)
        FHistorique.removeFirst();
    FIndexHistorique = Integer(FHistorique.size()) - 1;
    MettreAJourBoutonsHistorique();
}

bool TMoteurAffichage::NaviguerVersAdresse(const QString& AAdresse, bool AStrict)
{
    QString adresse = AAdresse.isEmpty() ? FAdresseMemorisee : AAdresse;
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (adresse.isEmpty() || !groupes)
        return false;
    if (!EstAdresseValide(adresse)) {
        if (AStrict)
            return false;
        const QStringList parties = TCollectionAffichage::SplitAdresse(adresse);
        adresse = GetAdressePremierAffichageDOnglet(Partie(parties, 0), Partie(parties, 1));
        if (adresse.isEmpty())
            return false;
    }
    if (groupes->ActiverParAdresse(adresse, AStrict))
        return true;
    QStringList parties = TCollectionAffichage::SplitAdresse(adresse);
    if (parties.size() <= 1)
        return false;
    parties.removeFirst();
    TCVControleOngletsEtAffichages* onglets = FControleOnglets.Get();
    if (!onglets)
        return false;
    const bool forcer = AStrict || (FComposition && FComposition->GetAdresseCourante() != AAdresse);
    return onglets->ActiverParAdresse(parties.join(QLatin1Char('.')), forcer) != nullptr;
}

bool TMoteurAffichage::NaviguerVers(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage,
                                    bool AStrict)
{
    return NaviguerVersAdresse(TGroupesDeTravail::Adresse(AGroupe, AOnglet, AAffichage), AStrict);
}

bool TMoteurAffichage::NaviguerVersOnglet(const QString& AGroupe, const QString& AOnglet, const QString& AAffichageDefaut,
                                          bool AStrict)
{
    const QString affichage = FComposition && FComposition->EstSurOnglet(AGroupe, AOnglet)
                                  ? FComposition->NomTableDeNiveau(2)
                                  : AAffichageDefaut;
    return NaviguerVers(AGroupe, AOnglet, affichage, AStrict);
}

void TMoteurAffichage::AbonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne)
{
    if (FComposition)
        FComposition->AbonnerErreurs(AAbonne);
}

void TMoteurAffichage::DesabonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne)
{
    if (FComposition)
        FComposition->DesabonnerErreurs(AAbonne);
}

Integer TMoteurAffichage::AjouterObjetPossede(TObject* AObjet)
{
    FObjetsPossedes.append(AObjet);
    return Integer(FObjetsPossedes.size()) - 1;
}

bool TMoteurAffichage::ActualiserGroupesDeTravail(bool AAllerAuRemplacant, bool AActualiserSiInchange)
{
    if (!FGroupesDeTravail)
        return false;
    TypeChangementsUpdateCollectionAffichage changements;
    FGroupesDeTravail->Update(changements);
    if (!(changements == TypeChangementsUpdateCollectionAffichage{})) {
        TCVAffichage* courant = FComposition ? FComposition->Affichage() : nullptr;
        if (courant && !EstMontre(courant) && AAllerAuRemplacant)
            if (TObjetAffichage* remplacant = courant->Remplacant(false))
                NaviguerVersAdresse(remplacant->GetAdresse(), false);
        if (TCVControleCollectionAffichage* groupes = FControleGroupes.Get())
            groupes->Synchroniser(false);
        return true;
    }
    if (AActualiserSiInchange) {
        if (TCVControleCollectionAffichage* groupes = FControleGroupes.Get())
            groupes->Actualiser();
        if (TCVControleOngletsEtAffichages* onglets = FControleOnglets.Get())
            onglets->Actualiser();
    }
    return false;
}

void TMoteurAffichage::RafraichirControles()
{
    if (TCVControleCollectionAffichage* groupes = FControleGroupes.Get()) {
        groupes->Repaint();
        groupes->Synchroniser(true);
    }
}

QList<TObjetAffichage*> TMoteurAffichage::TousLesObjets() const
{
    QList<TObjetAffichage*> objets;
    if (!FGroupesDeTravail)
        return objets;
    for (Integer g = 0; g < FGroupesDeTravail->Nombre(); ++g) {
        TGroupeDeTravail* groupe = FGroupesDeTravail->GetItemFromIndex(g);
        objets << groupe;
        if (!groupe->Onglets())
            continue;
        for (Integer o = 0; o < groupe->Onglets()->Nombre(); ++o) {
            TOnglet* onglet = groupe->Onglets()->GetItemFromIndex(o);
            objets << onglet;
            if (TAffichages* affichages = onglet->GetAffichages())
                for (Integer a = 0; a < affichages->Nombre(); ++a)
                    objets << affichages->GetItemFromIndex(a);
        }
    }
    return objets;
}

bool TMoteurAffichage::TraiterTouche(Word AToucheVirtuelle, TShiftState AShift)
{
    const TShiftState modificateurs = AShift - TShiftState{TShiftStateItem::ssLeft, TShiftStateItem::ssRight,
                                                           TShiftStateItem::ssMiddle, TShiftStateItem::ssDouble};
    constexpr Word VK_F3 = 0x72;
    if (AToucheVirtuelle == VK_F3) {
        if (!FOptions.Contient(TypeOptionMoteurAffichage::omaRecherche))
            return false;
        AfficherRecherche();
        return true;
    }
    if (modificateurs == TShiftState{TShiftStateItem::ssAlt}) {
        if (!FAvecHistorique)
            return true;
        switch (AToucheVirtuelle) {
        case VK_END: AllerAEntreeHistorique(Integer(FHistorique.size()) - 1); return true;
        case VK_HOME: AllerAEntreeHistorique(0); return true;
        case VK_LEFT: Reculer(nullptr, false); return true;
        case VK_RIGHT: Avancer(nullptr, false); return true;
        default: return false;
        }
    }
    if (modificateurs == TShiftState{TShiftStateItem::ssAlt, TShiftStateItem::ssCtrl} &&
        (AToucheVirtuelle == VK_LEFT || AToucheVirtuelle == VK_RIGHT)) {
        const QString courante = FComposition ? FComposition->GetAdresseCourante() : QString();
        if (courante.isEmpty())
            return false;
        const QList<TObjetAffichage*> objets = TousLesObjets();
        Integer position = -1;
        for (Integer i = 0; i < objets.size(); ++i)
            if (objets.at(i)->GetAdresse() == courante) {
                position = i;
                break;
            }
        if (position < 0)
            return false;
        const Integer pas = AToucheVirtuelle == VK_LEFT ? -1 : 1;
        for (Integer i = position + pas; i >= 0 && i < objets.size(); i += pas) {
            TObjetAffichage* objet = objets.at(i);
            if (!objet->Enfants && EstMontre(objet)) {
                NaviguerVersAdresse(objet->GetAdresse(), false);
                break;
            }
        }
        return true;
    }
    return false;
}

void TMoteurAffichage::FermerRecherche()
{
    if (FFicheRecherche)
        FFicheRecherche->SetVisible(false);
}

void TMoteurAffichage::AfficherRecherche(TObject*, bool)
{
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (!FFicheRecherche || !groupes || !groupes->BoutonRecherche() || !groupes->BoutonRecherche()->Visible())
        return;
    auto* fiche = dynamic_cast<TCustomForm*>(GetParentForm(groupes));
    if (!fiche)
        return;
    FFicheRecherche->SetParent(fiche);
    TCVFlatBoutonImage* bouton = groupes->BoutonRecherche();
    const TPoint origine = fiche->ScreenToClient(groupes->ClientToScreen(TPoint(0, 0)));
    const Integer gauche = origine.X + bouton->Left() + bouton->Width() + 3;
    FFicheRecherche->AfficherA(gauche, origine.Y, origine.X + groupes->Width() - gauche, groupes->Height());
}

void TMoteurAffichage::Reculer(TObject* ASender, bool ADeroulant)
{
    if (ADeroulant) {
        AfficherMenuHistorique(dynamic_cast<TCVFlatBoutonImage*>(ASender));
        return;
    }
    if (FIndexHistorique > 0)
        AllerAEntreeHistorique(FIndexHistorique - 1);
}

void TMoteurAffichage::Avancer(TObject* ASender, bool ADeroulant)
{
    if (ADeroulant) {
        AfficherMenuHistorique(dynamic_cast<TCVFlatBoutonImage*>(ASender));
        return;
    }
    if (FIndexHistorique < Integer(FHistorique.size()) - 1)
        AllerAEntreeHistorique(FIndexHistorique + 1);
}

void TMoteurAffichage::AllerAEntreeHistorique(Integer AIndex)
{
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (!groupes)
        return;
    const Integer nombre = Integer(FHistorique.size());
    if (nombre > 0 && AIndex >= 0 && AIndex < nombre && AIndex != FIndexHistorique) {
        FIndexHistorique = AIndex;
        const QString adresse = FHistorique.at(AIndex)->GetAdresse();
        if (EstAdresseValide(adresse)) {
            FNavigationHistoriqueEnCours = true;
            if (!groupes->ActiverParAdresse(adresse, true))
                FNavigationHistoriqueEnCours = false;
        }
    }
    MettreAJourBoutonsHistorique();
}

void TMoteurAffichage::SurChoixHistorique(TObject* ASender)
{
    AllerAEntreeHistorique(Integer(static_cast<TMenuItem*>(ASender)->Tag()));
}

void TMoteurAffichage::AfficherMenuHistorique(TCVFlatBoutonImage* ABouton)
{
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (FHistorique.isEmpty() || !groupes || !groupes->MenuHistorique() || !ABouton)
        return;
    TPopupMenu* menu = groupes->MenuHistorique();
    menu->Items()->Clear();
    for (Integer i = 0; i < FHistorique.size(); ++i) {
        auto* element = Nouveau<TMenuItem>(menu);
        element->SetCaption(LibelleComplet(FHistorique.at(i)));
        element->SetChecked(i == FIndexHistorique);
        element->SetTag(NativeInt(i));
        element->OnClick = TNotifyEvent::De<&TMoteurAffichage::SurChoixHistorique>(this);
        menu->Items()->Add(element);
    }
    const TPoint point = ABouton->ClientToScreen(TPoint(0, ABouton->Height()));
    menu->Popup(point.X, point.Y);
}

QString TMoteurAffichage::LibelleComplet(TObjetAffichage* AObjet)
{
    if (!AObjet)
        return QString();
    const QString parent = LibelleComplet(AObjet->Parent());
    return parent.isEmpty() ? AObjet->Libelle : Format(QStringLiteral("%s - %s"), {parent, AObjet->Libelle});
}

void TMoteurAffichage::MettreAJourBoutonsHistorique()
{
    TCVControleCollectionAffichage* groupes = FControleGroupes.Get();
    if (!groupes || !groupes->BoutonArriere())
        return;
    const Integer nombre = Integer(FHistorique.size());
    TCVFlatBoutonImage* avant = groupes->BoutonAvant();
    TCVFlatBoutonImage* arriere = groupes->BoutonArriere();
    avant->SetEnabled(nombre > 0 && FIndexHistorique + 1 < nombre);
    arriere->SetEnabled(nombre >= 2 && FIndexHistorique >= 1);
    const QString ligne = QStringLiteral("\r\n") + RS_ImplMoteurAffichage::SListeHistorique.Texte();
    avant->SetHint(avant->Enabled() ? Format(RS_ImplMoteurAffichage::SAvancerVers.Texte(),
                                             {LibelleComplet(FHistorique.at(FIndexHistorique + 1))}) + ligne
                                    : RS_ImplMoteurAffichage::SSuivant.Texte());
    arriere->SetHint(arriere->Enabled() ? Format(RS_ImplMoteurAffichage::SRevenirA.Texte(),
                                                 {LibelleComplet(FHistorique.at(FIndexHistorique - 1))}) + ligne
                                        : RS_ImplMoteurAffichage::SPrecedent.Texte());
}

QString TMoteurAffichage::CheminMenu(TMenuItem* AElement)
{
    QString texte = AElement->Caption();
    for (TMenuItem* ancetre = AElement->Parent(); ancetre && !ancetre->Caption().isEmpty(); ancetre = ancetre->Parent())
        texte = Format(QStringLiteral("%s %s %s"), {ancetre->Caption(), QStringLiteral(">"), texte});
    return texte.remove(QLatin1Char('&')).trimmed();
}

void TMoteurAffichage::ParcourirMenu(TMenuItem* AElement, TListeEntreesRecherche& AListe)
{
    for (Integer i = 0; i < AElement->Count(); ++i) {
        TMenuItem* enfant = AElement->Items(i);
        if (!enfant->Visible() || !enfant->Enabled() || enfant->IsLine())
            continue;
        if (enfant->Count() > 0)
            ParcourirMenu(enfant, AListe);
        else if (enfant->OnClick || enfant->Action()) {
            const QString chemin = CheminMenu(enfant);
            if (!chemin.trimmed().isEmpty())
                AListe.append({chemin, enfant});
        }
    }
}

TListeEntreesRecherche TMoteurAffichage::ListeEntreesRecherche()
{
    TListeEntreesRecherche liste;
    for (TObjetAffichage* objet : TousLesObjets()) {
        if (objet->Enfants || !EstMontre(objet))
            continue;
        TObjetAffichage* onglet = objet->Parent();
        TObjetAffichage* groupe = onglet ? onglet->Parent() : nullptr;
        if (!onglet || !groupe)
            continue;
        liste.append({QStringList{groupe->Libelle, onglet->Libelle, objet->Libelle}.join(QLatin1Char('.')), objet});
    }
    if (!FMenuPrincipal)
        return liste;
    TMenuItem* racine = FMenuPrincipal->Items();
    for (Integer i = 0; i < racine->Count(); ++i) {
        TMenuItem* element = racine->Items(i);
        if (!element->Visible() || !element->Enabled())
            continue;
        // Only an item with sub-items is clicked: its click refreshes its
        // sub-menu; a plain command would run.
        if (element->Count() > 0 && element->OnClick) {
            try {
                element->OnClick(element);
            } catch (const Exception&) {
                // A sub-menu that fails to refresh is listed as it is.
            }
        }
        ParcourirMenu(element, liste);
    }
    return liste;
}

void TMoteurAffichage::SurActualisation()
{
    if (TCVControleOngletsEtAffichages* onglets = FControleOnglets.Get())
        PostMessage(onglets->FenetrePrivee(), TCVControleOngletsEtAffichages::WM_PAGEPRETE);
}

class TFournisseurInformationsRapportErreurMoteurAffichage::TFournisseur
    : public TObjetInterfacable,
      public virtual IFournisseurInformationsRapportErreur
{
    CV_CLASSE(TFournisseur, TObjetInterfacable)
    CV_INTERFACES(TFournisseur, IFournisseurInformationsRapportErreur)
public:
    explicit TFournisseur(IMoteurAffichage* AMoteur) : TObjetInterfacable(TLiberation::ALaDerniereReference), FMoteur(AMoteur) {}
    void AjouterInformations(QMap<QString, QString>& AInformations) override
    {
        if (FMoteur && FMoteur->GetComposition())
            AInformations.insert(QStringLiteral("AffichageCourant"), FMoteur->GetComposition()->GetAdresseCourante());
    }

private:
    IMoteurAffichage* FMoteur;
};

TFournisseurInformationsRapportErreurMoteurAffichage::TFournisseurInformationsRapportErreurMoteurAffichage(
    const Ref<IGestionRapportErreur>& AGestion, IMoteurAffichage* AMoteur)
    : FGestion(AGestion), FFournisseur(Nouveau<TFournisseur>(AMoteur))
{
    if (FGestion)
        FGestion->AjouterFournisseur(FFournisseur);
}

TFournisseurInformationsRapportErreurMoteurAffichage::~TFournisseurInformationsRapportErreurMoteurAffichage()
{
    if (FGestion)
        FGestion->EnleverFournisseur(FFournisseur);
}
