#include "model/Requetes_AdministreUtilisateur.h"

#include "core/text/Entites.h"

QString TexteEnGrasHtml(const QString& ATexte)
{
    return QStringLiteral("<b>") + ATexte + QStringLiteral("</b>");
}

namespace {

// The silver of people who left the users base.
constexpr TypeCouleur CCouleurAdministreAbsent = 0xC0C0C0;

const QString& StyleLigneAcces()
{
    static const QString style = QStringLiteral(
        "\"border-bottom: 1px; border-left: 0px; border-right: 0px; border-top: 0px; border-style: solid; "
        "border-color: #D5D5D5;\"");
    return style;
}

} // namespace

bool TRequetesAdministreUtilisateur::EstSuperviseur(Cardinal ACopie) const
{
    const TypeCopieUtilisateur copie = FCopiesUtilisateurs->Lire(ACopie);
    const Ref<IAdministresBase> base = TableUtilisateurs();
    QString nom;
    TypeLoginChiffre login;
    return base->LireUtilisateur(copie.NoOriginal, nom, login) && copie.NoOriginal == base->NumeroSuperviseur();
}

bool TRequetesAdministreUtilisateur::EstInvite(Cardinal ACopie) const
{
    const TypeCopieUtilisateur copie = FCopiesUtilisateurs->Lire(ACopie);
    const Ref<IAdministresBase> base = TableUtilisateurs();
    QString nom;
    TypeLoginChiffre login;
    return base->LireUtilisateur(copie.NoOriginal, nom, login) && copie.NoOriginal == base->NumeroInvite();
}

Cardinal TRequetesAdministreUtilisateur::CopieUtilisateurSuperviseur() const
{
    return FCopiesUtilisateurs->NumeroCopieDUtilisateur(TableUtilisateurs()->NumeroSuperviseur());
}

TypeAdministre TRequetesAdministreUtilisateur::AdministreCourant() const
{
    const Ref<IGestionUtilisateurConnecte> connecte = FCopiesUtilisateurs->GestionUtilisateurConnecte();
    const Cardinal utilisateur = connecte ? connecte->NumeroUtilisateurConnecte() : 0;
    if (utilisateur != 0 && utilisateur == TableUtilisateurs()->NumeroSuperviseur())
        return TypeAdministre::Create(TypeGenreAdministre::User, FCopiesUtilisateurs->NumeroCopieUtilisateurCourant());
    return TypeAdministre::Create(TypeGenreAdministre::Grp, FCopiesUtilisateurs->NoCopieGroupeCourant());
}

bool TRequetesAdministreUtilisateur::CopieUtilisateurExiste(Cardinal ACopie) const
{
    const TypeCopieUtilisateur copie = FCopiesUtilisateurs->Lire(ACopie);
    QString nom;
    TypeLoginChiffre login;
    return TableUtilisateurs()->LireUtilisateur(copie.NoOriginal, nom, login);
}

bool TRequetesAdministreUtilisateur::CopieGroupeExiste(Cardinal ACopie) const
{
    const TypeCopieGroupeUtilisateur* copie = FCopiesGroupes->Contenu(ACopie);
    return copie && TableGroupesUtilisateurs()->GroupeExiste(copie->NoOriginal);
}

bool TRequetesAdministreUtilisateur::AdministreExiste(const TypeAdministre& AAdministre) const
{
    return AAdministre.Genre == TypeGenreAdministre::User ? CopieUtilisateurExiste(AAdministre.NumeroAdministre)
                                                         : CopieGroupeExiste(AAdministre.NumeroAdministre);
}

TypeCouleur TRequetesAdministreUtilisateur::CouleurAdministre(const TypeAdministre& AAdministre) const
{
    return AdministreExiste(AAdministre) ? 0 : CCouleurAdministreAbsent;
}

QString TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre, bool AAvecPrenom) const
{
    if (AAdministre.Genre == TypeGenreAdministre::Grp)
        return FCopiesGroupes->Lire(AAdministre.NumeroAdministre).Nom;
    const TypeCopieUtilisateur copie = FCopiesUtilisateurs->Lire(AAdministre.NumeroAdministre);
    return AAvecPrenom ? copie.Nom + u' ' + copie.Prenom : copie.Nom;
}

Cardinal TRequetesAdministreUtilisateur::GroupeUtilisateursSurServeurCourant(Cardinal AUtilisateur) const
{
    const Ref<IAdministresBase> base = TableAffectationsUtilisateurs();
    if (AUtilisateur == base->NumeroSuperviseur())
        return 0;
    const Cardinal serveur = Extensions()->Get<IInfosServeurDonneesEnCours>()->NumeroServeurDonneesEnCours();
    return base->GroupeDAffectation(serveur, AUtilisateur);
}

TCardinalDynArray TRequetesAdministreUtilisateur::EnsembleCopiesGroupesAdministrateurs() const
{
    TypeEnsembleCardinal copies;
    for (Cardinal groupe : TableGroupesUtilisateurs()->GroupesAdministrateurs())
        // A group without a copy has nothing to grant: a 0 here would be
        // granted as the group copy 0.
        if (const Cardinal copie = FCopiesGroupes->NumeroCopieDeGroupe(groupe))
            copies.Add(copie);
    return copies.Items();
}

void TRequetesAdministreUtilisateur::AjouterUtilisateursDesGroupes(TypeEnsembleAdministre& AEnsemble) const
{
    for (const TypeAdministre& a : AEnsemble.Items()) {
        if (a.Genre != TypeGenreAdministre::Grp)
            continue;
        for (Cardinal copie : FCopiesUtilisateurs->ListeParCopieGroupe(a.NumeroAdministre))
            if (!EstInvite(copie))
                AEnsemble.Add(TypeAdministre::Create(TypeGenreAdministre::User, copie));
    }
}

void TRequetesAdministreUtilisateur::RetirerUtilisateursDesGroupes(TypeEnsembleCardinal& ACopiesUtilisateurs,
                                                                   const TypeEnsembleCardinal& ACopiesGroupes) const
{
    for (Cardinal n : ACopiesUtilisateurs.Items())
        if (const TypeCopieUtilisateur* copie = FCopiesUtilisateurs->Contenu(n); copie && ACopiesGroupes.Contains(copie->NoCopieGroupe))
            ACopiesUtilisateurs.Remove(n);
}

Ref<IErreur> TRequetesAdministreUtilisateur::ErreurHorsBornes(TypeGenreAdministre AGenre)
{
    return NouveauRef<IErreur, TErreur>(
        Format(RS_Requetes_AdministreUtilisateur::SValeurHorsBornes.Texte(), {Integer(AGenre)}));
}

Ref<IErreur> TRequetesAdministreUtilisateur::AdministreVersNet(const TypeAdministre& AAdministre, TypeNetAdministre& ANet) const
{
    ANet = TypeNetAdministre();
    try {
        Cardinal ident = 0;
        switch (AAdministre.Genre) {
        case TypeGenreAdministre::Grp: ident = FCopiesGroupes->GetIdent(AAdministre.NumeroAdministre); break;
        case TypeGenreAdministre::User: ident = FCopiesUtilisateurs->GetIdent(AAdministre.NumeroAdministre); break;
        default: return ErreurHorsBornes(AAdministre.Genre);
        }
        ANet.Genre = AAdministre.Genre;
        ANet.IdentAdministre = ident;
        if (ident == 0)
            return NouveauRef<IErreur, TErreur>(RS_Requetes_AdministreUtilisateur::SNumeroAdministreInvalide.Texte());
    } catch (const Exception&) {
        return ErreurHorsBornes(AAdministre.Genre);
    }
    return nullptr;
}

Ref<IErreur> TRequetesAdministreUtilisateur::NetVersAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre) const
{
    AAdministre = TypeAdministre();
    try {
        switch (ANet.Genre) {
        case TypeGenreAdministre::Grp: AAdministre.NumeroAdministre = FCopiesGroupes->ChercherParIdent(ANet.IdentAdministre); break;
        case TypeGenreAdministre::User:
            AAdministre.NumeroAdministre = FCopiesUtilisateurs->ChercherParIdent(ANet.IdentAdministre);
            break;
        default: return ErreurHorsBornes(ANet.Genre);
        }
        AAdministre.Genre = ANet.Genre;
    } catch (const Exception&) {
        return ErreurHorsBornes(ANet.Genre);
    }
    return nullptr;
}

void TRequetesAdministreUtilisateur::AffichageAcces(bool AProtege, bool ARouge, TTableauOuvert<TypeAdministre> AAdministres,
                                                    bool AHtml, TypeAffichageAcces& AAffichage) const
{
    AAffichage = TypeAffichageAcces();
    if (!AProtege) {
        AAffichage.Libelle = RS_Requetes_AdministreUtilisateur::STous;
        return;
    }
    AAffichage.NomImage = ARouge ? QStringLiteral("PointRougeEnRelief") : QStringLiteral("PointVertEnRelief");
    QString ligne;
    QString dernierNom;
    bool avecLigne = false;
    for (const TypeAdministre& a : AAdministres) {
        if (avecLigne)
            AAffichage.Hint += ligne;
        if (!AAffichage.Libelle.isEmpty())
            AAffichage.Libelle += QStringLiteral(", ");
        else
            AAffichage.Hint = QStringLiteral("<table>");
        const bool groupe = a.Genre == TypeGenreAdministre::Grp;
        QString nom = groupe ? FCopiesGroupes->GetLibelle(a.NumeroAdministre) : FCopiesUtilisateurs->NomUtilisateur(a.NumeroAdministre);
        if (AHtml) {
            nom = EchapperXml(nom, false);
            if (groupe)
                nom = TexteEnGrasHtml(nom);
        }
        AAffichage.Libelle += nom;
        if (!AHtml)
            nom = EchapperXml(nom, false);
        ligne = QStringLiteral("<tr><td style=") + StyleLigneAcces() + u'>' + nom + QStringLiteral("</td></tr>");
        dernierNom = nom;
        avecLigne = true;
    }
    if (avecLigne)
        AAffichage.Hint += QStringLiteral("<tr><td>") + dernierNom + QStringLiteral("</td></tr></table>");
}

QStringList TRequetesAdministreUtilisateur::MotsInterditsMotDePasse(Cardinal AUtilisateur,
                                                                   const TypeOptionsGenerationMotDePasse& AOptions) const
{
    if (!AOptions.Contient(TypeOptionGenerationMotDePasse::OGMDP_AvecControleIdentifiantDifferent))
        return {};
    QString nom;
    TypeLoginChiffre login;
    if (!TableUtilisateurs()->LireUtilisateur(AUtilisateur, nom, login))
        return {};
    return {nom, login.GetValeur()};
}
