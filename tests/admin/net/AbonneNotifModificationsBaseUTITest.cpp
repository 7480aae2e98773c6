// The broadcasts of the server applied to the client's copy of the user
// base, through the base's invoker of the broadcast interface.

#include "admin/net/AbonneNotifModificationsBaseUTI.h"

#include "tests/admin/net/SupportBaseUTI.h"

namespace {

struct Diffusion : ::testing::Test
{
    BaseUTI Base;
    Diffusion() { TAbonneNotifModificationsBaseUTI::Creer(Base.Xi, Base.Net); }

    Ref<INotifieurCSDiffusionModificationsBaseUTI> Serveur()
    {
        return Base.Net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>()->Invocateur();
    }
};

TEST_F(Diffusion, CreationModificationSuppressionParTable)
{
    using G = TypeGenreModifBU;
    struct Cas
    {
        const char* Table;
        std::function<void(G, Cardinal, const QString&)> Diffuser; // kind, ident, name
        std::function<void(Cardinal)> Supprimer;
        std::function<QStringList()> Noms;
    };
    auto noms = [](auto* ATable, auto ANom) {
        QStringList l;
        for (Cardinal n : ATable->GetNumerosArticles())
            l << QString::number(ATable->Lire(n).Ident) + u'=' + ANom(ATable->Lire(n));
        l.sort();
        return l;
    };
    TBaseXiUTI* xi = Base.Xi;
    const QList<Cas> cas = {
        {"utilisateurs",
         [&](G g, Cardinal i, const QString& n) {
             TypeUtilisateur u;
             xi->Utilisateurs()->InitialiserEnregistrement(u);
             u.Ident = i;
             u.Nom = n;
             u.LoginUtilisateur = TypeLoginChiffre::Create(n);
             Serveur()->SurModificationUtilisateur(g, u);
         },
         [&](Cardinal i) { Serveur()->SurSuppressionUtilisateur(i); },
         [&] { return noms(xi->Utilisateurs(), [](const TypeUtilisateur& u) { return u.Nom; }); }},
        {"groupes",
         [&](G g, Cardinal i, const QString& n) {
             TypeGroupeUtilisateurs x;
             xi->Groupes()->InitialiserEnregistrement(x);
             x.Ident = i;
             x.Nom = n;
             Serveur()->SurModificationGroupeUtilisateurs(g, x);
         },
         [&](Cardinal i) { Serveur()->SurSuppressionGroupeUtilisateurs(i); },
         [&] { return noms(xi->Groupes(), [](const TypeGroupeUtilisateurs& x) { return x.Nom; }); }},
        {"modèles de serveurs",
         [&](G g, Cardinal i, const QString& n) { Serveur()->SurModificationModeleServeurDonnees(g, TypeModeleServeurDonnees{i, n}); },
         [&](Cardinal i) { Serveur()->SurSuppressionModeleServeurDonnees(i); },
         [&] { return noms(xi->ModelesServeurs(), [](const TypeModeleServeurDonnees& x) { return x.NomModeleServeurDonnees; }); }},
        {"comptes Office 365",
         [&](G g, Cardinal i, const QString& n) {
             TypeO365 x;
             xi->ComptesO365()->InitialiserEnregistrement(x);
             x.Ident = i;
             x.Email = n;
             Serveur()->SurModificationO365(g, x);
         },
         [&](Cardinal i) { Serveur()->SurSuppressionO365(i); },
         [&] { return noms(xi->ComptesO365(), [](const TypeO365& x) { return x.Email; }); }},
        {"serveurs de données",
         [&](G g, Cardinal i, const QString& n) {
             TypeServeurDonnees x;
             xi->ServeursDonnees()->InitialiserEnregistrement(x);
             x.Ident = i;
             x.GUID = u'{' + n + u'}';
             x.NomSysteme = n;
             Serveur()->SurModificationServeurDonnees(g, x, TypeEtatServeur::ES_Arrete);
         },
         [&](Cardinal i) { Serveur()->SurSuppressionServeurDonnees(i); },
         [&] { return noms(xi->ServeursDonnees(), [](const TypeServeurDonnees& x) { return x.NomSysteme; }); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Table);
        c.Diffuser(G::GM_Creation, 5, u"a"_s);
        c.Diffuser(G::GM_Creation, 6, u"b"_s);
        EXPECT_EQ(c.Noms(), (QStringList{u"5=a"_s, u"6=b"_s}));
        c.Diffuser(G::GM_Modification, 5, u"c"_s);
        EXPECT_EQ(c.Noms(), (QStringList{u"5=c"_s, u"6=b"_s}));
        // An ident the copy does not hold changes nothing.
        c.Diffuser(G::GM_Modification, 77, u"x"_s);
        c.Diffuser(G::GM_Suppression, 77, u"x"_s);
        c.Supprimer(78);
        EXPECT_EQ(c.Noms(), (QStringList{u"5=c"_s, u"6=b"_s}));
        c.Diffuser(G::GM_Suppression, 6, u"b"_s);
        EXPECT_EQ(c.Noms(), (QStringList{u"5=c"_s}));
        c.Supprimer(5);
        EXPECT_TRUE(c.Noms().isEmpty());
    }
}

TEST_F(Diffusion, ReferencesEtEtatDesServeurs)
{
    const Cardinal u = Base.Utilisateur(7, u"dupont"_s, u"Dupont"_s);
    const Cardinal g = Base.Groupe(3, u"Saisie"_s, TypeGenreAutorisation::GA_Modif);
    TypeServeurDonnees s;
    Base.Xi->ServeursDonnees()->InitialiserEnregistrement(s);
    s.Ident = 11;
    s.GUID = u"{A}"_s;
    s.NomSysteme = u"A"_s;
    s.Etat = TypeEtatServeur::ES_Arrete;
    Serveur()->SurModificationServeurDonnees(TypeGenreModifBU::GM_Creation, s, TypeEtatServeur::ES_EnService);
    TXiServeurDonnees* serveurs = Base.Xi->ServeursDonnees();
    const Cardinal ns = serveurs->ChercherParIdent(11);
    ASSERT_NE(ns, 0u);
    EXPECT_EQ(serveurs->Lire(ns).Etat, TypeEtatServeur::ES_EnService);
    Serveur()->SurModificationServeurDonnees(TypeGenreModifBU::GM_Modification, s, TypeEtatServeur::ES_Lance);
    EXPECT_EQ(serveurs->Lire(ns).Etat, TypeEtatServeur::ES_Lance);

    TypeServeurSecondaire sec;
    Base.Xi->ServeursSecondaires()->InitialiserEnregistrement(sec);
    sec.Ident = 30;
    sec.GUID = u"{S}"_s;
    sec.NumeroServeurDonnees = ns;
    Serveur()->SurModificationServeurSecondaire(TypeGenreModifBU::GM_Creation, sec, TypeEtatServeur::ES_Lance);
    TXiServeurSecondaire* secondaires = Base.Xi->ServeursSecondaires();
    EXPECT_EQ(secondaires->Lire(secondaires->ChercherParIdent(30)).Etat, TypeEtatServeur::ES_Lance);
    Serveur()->SurSuppressionServeurSecondaire(30);
    EXPECT_EQ(secondaires->NbArticles(), 0u);

    TypeAffectationUtilisateur a;
    Base.Xi->Affectations()->InitialiserEnregistrement(a);
    a.Ident = 21;
    a.NumeroUtilisateur = u;
    a.NumeroGroupeUtilisateurs = g;
    a.NumeroServeurDonnees = ns;
    Serveur()->SurModificationAffectationUtilisateur(TypeGenreModifBU::GM_Creation, a);
    TXiAffectationUtilisateur* affectations = Base.Xi->Affectations();
    EXPECT_EQ(affectations->ChercherAffectation(ns, u), affectations->ChercherParIdent(21));
    TypeModeleServeurDonnees modele{4, u"Modèle"_s};
    Serveur()->SurModificationModeleServeurDonnees(TypeGenreModifBU::GM_Creation, modele);
    TypeModeleAffectationUtilisateur ma;
    Base.Xi->ModelesAffectations()->InitialiserEnregistrement(ma);
    ma.Ident = 8;
    ma.NumeroModeleServeurDonnees = Base.Xi->ModelesServeurs()->ChercherParIdent(4);
    ma.NumeroGroupeUtilisateurs = g;
    ma.NumeroUtilisateur = u;
    Serveur()->SurModificationModeleAffectationUtilisateur(TypeGenreModifBU::GM_Creation, ma);
    EXPECT_EQ(Base.Xi->ModelesAffectations()->NbArticles(), 1u);
    Serveur()->SurSuppressionModeleAffectationUtilisateur(8);
    Serveur()->SurSuppressionAffectationUtilisateur(21);
    EXPECT_EQ(Base.Xi->ModelesAffectations()->NbArticles(), 0u);
    EXPECT_EQ(affectations->NbArticles(), 0u);
}

TEST_F(Diffusion, UnMotDePasseJamaisAffecteResteUnMotDePasse)
{
    // The stand-in server sends no password: the record keeps an empty
    // enciphered value, which no password typed in matches.
    TypeUtilisateur u;
    Base.Xi->Utilisateurs()->InitialiserEnregistrement(u);
    u.Ident = 9;
    u.Nom = u"Sans"_s;
    u.LoginUtilisateur = TypeLoginChiffre::Create(u"sans"_s);
    u.MotDePasse = TypeMotDePasseChiffre();
    Serveur()->SurModificationUtilisateur(TypeGenreModifBU::GM_Creation, u);
    const TypeUtilisateur lu = Base.Xi->Utilisateurs()->Lire(Base.Xi->Utilisateurs()->ChercherParIdent(9));
    EXPECT_TRUE(lu.MotDePasse.FValeurChiffree.isEmpty());
    for (const QString& saisi : {QString(), u"x"_s}) {
        bool egal = false;
        try {
            egal = lu.MotDePasse.MemeValeurQue(TypeMotDePasseChiffre::Create(saisi));
        } catch (const Exception&) {
            egal = false; // a value that does not decipher matches nothing
        }
        EXPECT_FALSE(egal) << saisi.toStdString();
    }
}

TEST_F(Diffusion, ChangementDesParametres)
{
    TypeOptionsGenerationMotDePasse options;
    options.Inclure(TypeOptionGenerationMotDePasse::OGMDP_AvecAuMoinsUnChiffre);
    Serveur()->SurChangementParametres(14, options);
    EXPECT_EQ(Base.Xi->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 14);
    EXPECT_EQ(Base.Xi->ParametresSaisieMotsDePasse()->GetOptionsGenerationMotDePasse(), options);
}

TEST(DiffusionDesabonnement, LAbonneLibereAvecLaBaseNEntendPlusRien)
{
    auto* xi = Nouveau<TBaseXiUTI>(0, true, false);
    auto* net = Nouveau<TNetBaseUTI>(0, xi, 0, NouveauRef<IPersonnalisationNetBase, TInstanciateurBaseUTI>(2), Infos(4));
    net->DefinirVersionEtProduit(4, 0, 0);
    net->SetVersionBase(net->GetVersionApplication(), false);
    TAbonneNotifModificationsBaseUTI::Creer(xi, net);
    auto invocateur = net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>();
    EXPECT_EQ(invocateur->NombreAbonnes(), 1u);
    xi->DeEnregistrerObjet<TAbonneNotifModificationsBaseUTI>(true);
    EXPECT_EQ(invocateur->NombreAbonnes(), 0u);
    Liberer(net);
    Liberer(xi);
}

} // namespace
