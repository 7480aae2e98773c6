#include "server/core/BaseUtilisateursServeur.h"

#include "server/core/StockageServeur.h"

#include "admin/net/InstanciateurBaseUTI.h"

#include "core/serialization/FormateurBinaire.h"

#include <QFileInfo>

namespace {

Ref<IInfosProduitNetBase> InfosProduit()
{
    return NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 7}), QStringLiteral("ORBALIS"),
                                                                       ProduitOB, 1, 0);
}

QString Message(IResultat* AResultat)
{
    QString texte = AResultat->GetMessage();
    for (const Ref<IResultat>& r : AResultat->GetTousLesResultats())
        if (r)
            texte += QStringLiteral(" | ") + r->GetMessage();
    return texte;
}

template <class TTable, class T>
Cardinal Creer(TTable* ATable, const T& AArticle)
{
    if (ATable->DernierIdent() < AArticle.Ident)
        ATable->SetDernierIdent(AArticle.Ident);
    return ATable->AppliquerCreation(AArticle);
}

} // namespace

TBaseUtilisateursServeur::TBaseUtilisateursServeur()
{
    FXi = Nouveau<TBaseXiUTI>(0, true, false);
    FNet = Nouveau<TNetBaseUTI>(0, FXi, 0, NouveauRef<IPersonnalisationNetBase, TInstanciateurBaseUTI>(2), InfosProduit());
    FNet->DefinirVersionEtProduit(ProduitOB, 0, 0);
    FNet->SetVersionBase(FNet->GetVersionApplication(), false);
}

TBaseUtilisateursServeur::~TBaseUtilisateursServeur()
{
    Liberer(FNet);
    Liberer(FXi);
}

QString TBaseUtilisateursServeur::Ouvrir(const QString& ANomFichier, const QString& ALoginSuperviseur,
                                         const QString& AMotDePasseSuperviseur)
{
    FNomFichier = ANomFichier;
    FCreee = false;
    if (QFileInfo::exists(ANomFichier)) {
        QByteArray octets;
        if (!LireFichier(ANomFichier, octets))
            return QStringLiteral("Impossible de lire le fichier %1").arg(ANomFichier);
        return LireOctets(octets);
    }
    CreerBaseInitiale(ALoginSuperviseur, AMotDePasseSuperviseur);
    FCreee = true;
    return Enregistrer();
}

void TBaseUtilisateursServeur::CreerBaseInitiale(const QString& ALoginSuperviseur, const QString& AMotDePasseSuperviseur)
{
    TypeServeurDonnees serveur;
    FXi->ServeursDonnees()->InitialiserEnregistrement(serveur);
    serveur.Ident = cIdentServeurDonneesServeur;
    serveur.GUID = QStringLiteral("{6A0C4F2E-93B1-4D57-8E2A-1F7C3B9D5E60}");
    serveur.NomSysteme = QStringLiteral("Planning");
    serveur.NomPublie = QStringLiteral("Planning");
    serveur.Etat = TypeEtatServeur::ES_EnService;
    (void)Creer(FXi->ServeursDonnees(), serveur);

    TypeUtilisateur superviseur;
    FXi->Utilisateurs()->InitialiserEnregistrement(superviseur);
    superviseur.Ident = cIdentSuperviseurServeur;
    superviseur.GenreUtilisateur = TypeGenreUtilisateur::GU_SuperUtilisateur;
    superviseur.Nom = QStringLiteral("Superviseur");
    superviseur.LoginUtilisateur = TypeLoginChiffre::Create(ALoginSuperviseur);
    superviseur.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasseSuperviseur);
    superviseur.MDPModifiable = true;
    (void)Creer(FXi->Utilisateurs(), superviseur);
    FXi->Utilisateurs()->SetNumeroSuperviseur(cIdentSuperviseurServeur);
}

QString TBaseUtilisateursServeur::Enregistrer()
{
    return EcrireFichierProtege(FNomFichier, Octets());
}

QByteArray TBaseUtilisateursServeur::Octets() const
{
    TMemoryStream flux;
    const Ref<IResultat> r = FNet->EcrireBaseDansStream(&flux, 0);
    if (r && r->EstErreur())
        throw Exception(Message(r.Get()));
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

QString TBaseUtilisateursServeur::LireOctets(const QByteArray& AOctets)
{
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    const Ref<IFormatter> formateur(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    try {
        const Ref<IResultat> r = FNet->LireBaseDepuisStream(formateur.Get(), 1);
        return r && r->EstErreur() ? Message(r.Get()) : QString();
    } catch (const EResultat& E) {
        return E.FResultat ? Message(E.FResultat.Get()) : E.Message();
    } catch (const Exception& E) {
        return E.Message();
    }
}

void TBaseUtilisateursServeur::EffacerMotsDePasse()
{
    TXiUtilisateur* utilisateurs = FXi->Utilisateurs();
    for (const Cardinal numero : utilisateurs->GetNumerosArticles()) {
        TypeUtilisateur u;
        if (!utilisateurs->EssayerLireUtilisateur(numero, u))
            continue;
        u.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        u.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre::Create(QString());
        (void)utilisateurs->AppliquerModification(numero, u);
    }
    TXiO365* comptes = FXi->ComptesO365();
    for (const Cardinal numero : comptes->GetNumerosArticles()) {
        TypeO365 compte;
        if (!comptes->LireArticle(numero, &compte))
            continue;
        compte.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        (void)comptes->AppliquerModification(numero, compte);
    }
}

QByteArray TBaseUtilisateursServeur::OctetsSansMotsDePasse() const
{
    // A copy of the base loses its passwords; the served base keeps them.
    TBaseUtilisateursServeur copie;
    const QString refus = copie.LireOctets(Octets());
    if (!refus.isEmpty())
        throw Exception(refus);
    copie.EffacerMotsDePasse();
    return copie.Octets();
}

QList<Cardinal> TBaseLoginServeur::Utilisateurs()
{
    QList<Cardinal> liste;
    for (const Cardinal numero : FBase->Xi()->Utilisateurs()->GetNumerosArticles())
        liste.append(numero);
    return liste;
}

bool TBaseLoginServeur::LireUtilisateur(Cardinal AIdent, TypeUtilisateurServeurLogin& AUtilisateur)
{
    TypeUtilisateur u;
    if (!FBase->Xi()->Utilisateurs()->EssayerLireUtilisateur(AIdent, u))
        return false;
    AUtilisateur.Ident = AIdent;
    AUtilisateur.Genre = Byte(u.GenreUtilisateur);
    AUtilisateur.IdEtendu = 0;
    AUtilisateur.Login = u.LoginUtilisateur;
    AUtilisateur.MotDePasse = u.MotDePasse;
    return true;
}

TypeNiveauServeurLogin TBaseLoginServeur::Niveau(Cardinal AIdent)
{
    TypeNiveauServeurLogin niveau;
    TypeUtilisateur u;
    if (!FBase->Xi()->Utilisateurs()->EssayerLireUtilisateur(AIdent, u))
        return niveau;
    if (TXiUtilisateur::EstSuperUtilisateur(u)) {
        niveau.Superviseur = true;
        niveau.AvecGroupe = true;
        niveau.Autorisation = TypeGenreAutorisation::GA_Admin;
        return niveau;
    }
    TXiAffectationUtilisateur* affectations = FBase->Xi()->Affectations();
    if (affectations->GetNumeroGroupe(AIdent, cIdentServeurDonneesServeur) != 0) {
        niveau.AvecGroupe = true;
        niveau.Autorisation = affectations->GetAutorisation(AIdent, cIdentServeurDonneesServeur);
    }
    return niveau;
}

bool TBaseLoginServeur::ModeLoginAutorise(TypeModeDeLogin AMode)
{
    return AMode == TypeModeDeLogin::ML_ModeAdministratif;
}
