#include "admin/net/GestionnairesArticlesInitiauxUTI.h"

#include "admin/DroitsFonctionnels.h"
#include "admin/ServicesBaseUtilisateurs.h"

using GA = TypeGenreAutorisation;
using OCGU = TypeOrigineCreationGroupeUtilisateur;

namespace {

// A service call whose failure leaves the article missing.
template <class F>
Cardinal Creation(F AAppel)
{
    Cardinal numero = 0;
    try {
        AAppel(numero);
    } catch (const Exception&) {
        numero = 0;
    }
    return numero;
}

TypeConnexionAutoriseeGenreClientMetier Connexion(bool AKrt, bool ARerivorazar)
{
    TypeConnexionAutoriseeGenreClientMetier c{};
    c[TypeGenreClientMetier::GCM_KRT] = AKrt;
    c[TypeGenreClientMetier::GCM_RERIVORAZAR] = ARerivorazar;
    return c;
}

} // namespace

Cardinal TGestionnaireArticlesInitiauxUTI::TrouverOuCreerServeurDonnees(bool ACreationInterdite, const QString& ANomSysteme)
{
    TXiServeurDonnees* serveurs = FBaseXiUTI->ServeursDonnees();
    for (Cardinal n : serveurs->GetNumerosArticles())
        if (serveurs->Lire(n).NomSysteme == ANomSysteme)
            return n;
    if (ACreationInterdite)
        return 0;
    return Creation([&](Cardinal& ANumero) {
        FBaseXiUTI->GetInterface<IServiceServeurDonnees>()->Creer(ANomSysteme, Sortie<Cardinal>(ANumero));
    });
}

void TGestionnaireServeursDonneesInitiauxMonoServeur::InitialiserArticles(Boolean ACreationInterdite)
{
    BaseXiUTI()->ServeursDonnees()->SetServeurProtege(TrouverOuCreerServeurDonnees(ACreationInterdite, QStringLiteral("MonoServeur")));
}

Cardinal TGestionnaireUtilisateursInitiaux::TrouverOuCreerUtilisateur(bool ACreationInterdite, const QString& ACivilite, const QString& ANom,
                                                                      const QString& APrenom, const TypeLoginChiffre& ALogin,
                                                                      TypeGenreUtilisateur AGenre)
{
    TXiUtilisateur* utilisateurs = BaseXiUTI()->Utilisateurs();
    for (Cardinal n : utilisateurs->GetNumerosArticles())
        if (utilisateurs->Lire(n).GenreUtilisateur == AGenre)
            return n;
    if (ACreationInterdite)
        return 0;
    return Creation([&](Cardinal& ANumero) {
        BaseXiUTI()->GetInterface<IServiceUtilisateur>()->Creer(ACivilite, ANom, APrenom, ALogin, AGenre, Sortie<Cardinal>(ANumero));
    });
}

void TGestionnaireUtilisateursInitiaux::InitialiserArticles(Boolean ACreationInterdite)
{
    TXiUtilisateur* utilisateurs = BaseXiUTI()->Utilisateurs();
    utilisateurs->SetNumeroSuperviseur(TrouverOuCreerUtilisateur(ACreationInterdite, QString(), QStringLiteral("Superviseur"), QString(),
                                                                 TypeLoginChiffre::Create(QStringLiteral("SPR")),
                                                                 TypeGenreUtilisateur::GU_SuperUtilisateur));
    utilisateurs->SetNumeroInvite(TrouverOuCreerUtilisateur(ACreationInterdite, QString(), QStringLiteral("Invité"), QString(),
                                                            TypeLoginChiffre::Create(QStringLiteral("INV")), TypeGenreUtilisateur::GU_Invite));
}

Cardinal TGestionnaireGroupesUtilisateursInitiaux::TrouverOuCreerGroupe(bool ACreationInterdite, TypeGenreAutorisation AAutorisation,
                                                                        const QString& ANom,
                                                                        const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
                                                                        const TypeDroitsGenreClientMetier& ADroits)
{
    TXiGroupeUtilisateurs* groupes = BaseXiUTI()->Groupes();
    if (AAutorisation == GA::GA_Admin) {
        const TCardinalDynArray admins = groupes->GroupesAdministrateurs();
        if (!admins.isEmpty())
            return admins.first();
    }
    if (const Cardinal n = groupes->ChercherParNom(ANom))
        return n;
    if (ACreationInterdite)
        return 0;
    return Creation([&](Cardinal& ANumero) {
        BaseXiUTI()->GetInterface<IServiceGroupeUtilisateurs>()->Creer(AAutorisation, ANom, AConnexion, ADroits, Sortie<Cardinal>(ANumero));
    });
}

Cardinal TGestionnaireGroupesUtilisateursInitiaux::TrouverOuCreerGroupeParOrigine(bool ACreationInterdite, TypeGenreAutorisation AAutorisation,
                                                                                  TypeOrigineCreationGroupeUtilisateur AOrigine,
                                                                                  const QString& ANom,
                                                                                  const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
                                                                                  const TypeDroitsGenreClientMetier& ADroits)
{
    if (AOrigine < OCGU::OCGU_Admin || AOrigine > OCGU::OCGU_ConseildeClasse)
        return TrouverOuCreerGroupe(ACreationInterdite, AAutorisation, ANom, AConnexion, ADroits);
    TXiGroupeUtilisateurs* groupes = BaseXiUTI()->Groupes();
    if (const Cardinal n = groupes->ChercherParOrigine(AOrigine))
        return n;
    if (ACreationInterdite)
        return 0;
    if (const Cardinal n = groupes->ChercherParNom(ANom)) {
        TypeGroupeUtilisateurs g = groupes->Lire(n);
        g.OrigineCreation = AOrigine;
        return groupes->AppliquerModification(n, g) ? n : 0;
    }
    return Creation([&](Cardinal& ANumero) {
        BaseXiUTI()->GetInterface<IServiceGroupeUtilisateurs>()->CreerAvecOrigineCreation(AAutorisation, AOrigine, ANom, AConnexion, ADroits,
                                                                                         Sortie<Cardinal>(ANumero));
    });
}

void TGestionnaireGroupesUtilisateursInitiaux::InitialiserArticles(Boolean ACreationInterdite)
{
    const TypeDroitsGenreClientMetier droits = DroitsParDefaut(GA::GA_Admin);
    const TypeConnexionAutoriseeGenreClientMetier connexion = Connexion(true, true);
    TXiGroupeUtilisateurs* groupes = BaseXiUTI()->Groupes();
    if (BaseXiUTI()->Option2()) {
        groupes->SetGroupeAdministrateur(TrouverOuCreerGroupeParOrigine(ACreationInterdite, GA::GA_Admin, OCGU::OCGU_Admin,
                                                                        QStringLiteral("Administration"), connexion, droits));
        return;
    }
    if (groupes->GroupesAdministrateurs().isEmpty() && !ACreationInterdite)
        TrouverOuCreerGroupe(false, GA::GA_Admin, QStringLiteral("Administration"), connexion, droits);
}

void TGestionnaireGroupesUtilisateursInitiauxOB::CompleterArticles(Cardinal ANombreArticlesAvant)
{
    if (ANombreArticlesAvant != 0)
        return;
    TrouverOuCreerGroupe(false, GA::GA_Modif, QStringLiteral("Modification"), Connexion(true, false), DroitsParDefaut(GA::GA_Modif));
    TrouverOuCreerGroupe(false, GA::GA_Consult, QStringLiteral("Consultation"), Connexion(true, false), DroitsParDefaut(GA::GA_Consult));
}

TypeDroitsGenreClientMetier TGestionnaireGroupesUtilisateursInitiauxOB::DroitsParDefaut(TypeGenreAutorisation AAutorisation)
{
    TypeDroitsGenreClientMetier droits{};
    droits[TypeGenreClientMetier::GCM_KRT] = DroitsEnTableau(DroitsParDefautDeGenreAutorisation(AAutorisation));
    return droits;
}
