#include "server/core/BaseUtilisateursServeur.h"

#include "server/core/StockageServeur.h"

#include "admin/net/InstanciateurBaseUTI.h"

#include "model/UtilitaireMotDePasse.h"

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

QString TBaseUtilisateursServeur::Ouvrir(const QString& ANomFichier, const TMotsDePasseDemonstration& AMotsDePasse)
{
    FNomFichier = ANomFichier;
    FCreee = false;
    if (QFileInfo::exists(ANomFichier)) {
        QByteArray octets;
        if (!LireFichier(ANomFichier, octets))
            return QStringLiteral("Impossible de lire le fichier %1").arg(ANomFichier);
        return LireOctets(octets);
    }
    CreerBaseInitiale(AMotsDePasse);
    FCreee = true;
    return Enregistrer();
}

namespace {

constexpr Cardinal cGroupeAdministration = 1;
constexpr Cardinal cGroupeModification = 2;
constexpr Cardinal cGroupeConsultation = 3;

} // namespace

const QList<TypeUtilisateurDemonstration>& UtilisateursDemonstration()
{
    static const QList<TypeUtilisateurDemonstration> utilisateurs = {
        {cIdentSuperviseurServeur, QStringLiteral("SPR"), QStringLiteral("Superviseur"), QString(), TypeGenreUtilisateur::GU_SuperUtilisateur, 0},
        {2, QStringLiteral("INV"), QStringLiteral("Invité"), QString(), TypeGenreUtilisateur::GU_Invite, cGroupeConsultation},
        {3, QStringLiteral("BERNARD"), QStringLiteral("Bernard"), QStringLiteral("Claire"), TypeGenreUtilisateur::GU_Standard,
         cGroupeModification},
        {4, QStringLiteral("LEROY"), QStringLiteral("Leroy"), QStringLiteral("Paul"), TypeGenreUtilisateur::GU_Standard, cGroupeConsultation},
    };
    return utilisateurs;
}

void TBaseUtilisateursServeur::CreerBaseInitiale(const TMotsDePasseDemonstration& AMotsDePasse)
{
    TypeServeurDonnees serveur;
    FXi->ServeursDonnees()->InitialiserEnregistrement(serveur);
    serveur.Ident = cIdentServeurDonneesServeur;
    serveur.GUID = QStringLiteral("{6A0C4F2E-93B1-4D57-8E2A-1F7C3B9D5E60}");
    serveur.NomSysteme = QStringLiteral("Planning");
    serveur.NomPublie = QStringLiteral("Planning");
    serveur.Etat = TypeEtatServeur::ES_EnService;
    (void)Creer(FXi->ServeursDonnees(), serveur);

    const std::pair<Cardinal, TypeGenreAutorisation> groupes[] = {{cGroupeAdministration, TypeGenreAutorisation::GA_Admin},
                                                                  {cGroupeModification, TypeGenreAutorisation::GA_Modif},
                                                                  {cGroupeConsultation, TypeGenreAutorisation::GA_Consult}};
    const QString noms[] = {QStringLiteral("Administration"), QStringLiteral("Modification"), QStringLiteral("Consultation")};
    for (int i = 0; i < 3; ++i) {
        TypeGroupeUtilisateurs g;
        FXi->Groupes()->InitialiserEnregistrement(g);
        g.Ident = groupes[i].first;
        g.Nom = noms[i];
        g.Autorisations = groupes[i].second;
        g.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT] = true;
        (void)Creer(FXi->Groupes(), g);
    }

    Cardinal affectation = 0;
    for (const TypeUtilisateurDemonstration& d : UtilisateursDemonstration()) {
        TypeUtilisateur u;
        FXi->Utilisateurs()->InitialiserEnregistrement(u);
        u.Ident = d.Ident;
        u.GenreUtilisateur = d.Genre;
        u.Nom = d.Nom;
        u.Prenom = d.Prenom;
        u.LoginUtilisateur = TypeLoginChiffre::Create(d.Login);
        u.MotDePasse = TypeMotDePasseChiffre::Create(AMotsDePasse(d.Login));
        u.MDPModifiable = true;
        (void)Creer(FXi->Utilisateurs(), u);
        if (d.Groupe == 0)
            continue;
        TypeAffectationUtilisateur a;
        FXi->Affectations()->InitialiserEnregistrement(a);
        a.Ident = ++affectation;
        a.NumeroUtilisateur = d.Ident;
        a.NumeroServeurDonnees = cIdentServeurDonneesServeur;
        a.NumeroGroupeUtilisateurs = d.Groupe;
        (void)Creer(FXi->Affectations(), a);
    }
    FXi->Utilisateurs()->SetNumeroSuperviseur(cIdentSuperviseurServeur);
    FXi->Utilisateurs()->SetNumeroInvite(2);
    FXi->InitialiserValeursParDefaut();
}

QString TBaseUtilisateursServeur::ModifierMotDePasse(Cardinal ANumeroUtilisateur, const TypeMotDePasseChiffre& AMotDePasse,
                                                     bool AMasquerMDP)
{
    TypeUtilisateur u;
    if (!FXi->Utilisateurs()->EssayerLireUtilisateur(ANumeroUtilisateur, u))
        return QStringLiteral("Utilisateur inconnu (%1).").arg(ANumeroUtilisateur);
    TParametresSaisieMotsDePasse* regles = FXi->ParametresSaisieMotsDePasse();
    TypesPwdChar manquants{};
    bool tropCourt = false;
    bool repetitions = false;
    bool chaines = false;
    bool identique = false;
    const bool valide = TUtilitaireMotDePasse::VerifContrainte(
        regles->GetTailleMinMotDePasse(), regles->GetOptionsGenerationMotDePasse(), AMotDePasse.GetValeur(),
        {u.LoginUtilisateur.GetValeur()}, true, u.MotDePasse.GetValeur(), manquants, tropCourt, repetitions, chaines, identique);
    if (identique)
        return QStringLiteral("Le nouveau mot de passe doit être différent du mot de passe actuel.");
    if (tropCourt)
        return QStringLiteral("Le mot de passe doit contenir au moins %1 caractères.").arg(regles->GetTailleMinMotDePasse());
    if (!valide)
        return QStringLiteral("Le mot de passe ne respecte pas les règles de saisie des mots de passe.");
    u.MotDePasse = AMotDePasse;
    u.MasquerMDP = AMasquerMDP;
    u.MDPTemporaire = false;
    if (!FXi->Utilisateurs()->AppliquerModification(ANumeroUtilisateur, u))
        return QStringLiteral("Modification du mot de passe impossible.");
    return Enregistrer();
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
