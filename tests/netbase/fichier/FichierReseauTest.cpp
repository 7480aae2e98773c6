#include "BaseEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(FichierNetBase, EnteteDoreEtSectionsDansLOrdre)
{
    Base b;
    b.Remplir(1);
    b.Net->SetIdentifiantBase(QStringLiteral("AB"));
    b.Net->SetFlagsEntete(2);
    const QByteArray o = b.Flux();
    QByteArray attendu = Hex("48 08 01 04  04 00 00 00  01 00 00 00  00 00 00 00  04 00 00 00"
                             "EA 07 00 00  01 00 00 00  00 00 00 00  07 00 00 00"
                             "01 00 00 00  02 00 00 00  02 41 42");
    attendu += QByteArray(48 - 11, '\0');
    attendu += Hex("05 00 00 00 50 41 52 41 4D  00 00 00 00");
    attendu += Hex("04 00 00 00 44 41 54 41  05 00 00 00 53 41 4C 4C 45");
    ASSERT_GE(o.size(), attendu.size());
    EXPECT_EQ(o.left(attendu.size()).toHex(' '), attendu.toHex(' '));
    // Class name, size, table head (last ident 10, one entry), "ArTi".
    const qsizetype debutClasse = attendu.size();
    const qint32 longueurClasse = qFromLittleEndian<qint32>(o.constData() + debutClasse);
    const qsizetype tete = debutClasse + 4 + longueurClasse + 4;
    EXPECT_EQ(o.mid(tete, 12).toHex(' '), Hex("0A 00 00 00 01 00 00 00 41 72 54 69").toHex(' '));
    const qint32 taille = qFromLittleEndian<qint32>(o.constData() + tete - 4);
    EXPECT_EQ(taille, o.size() - tete);
}

TEST(FichierNetBase, AllerRetourParFluxEtArticlesRelus)
{
    Base source;
    source.Remplir(50);
    const QByteArray o = source.Flux();
    Base cible;
    Ref<IResultat> r = LireFlux(cible, o);
    EXPECT_FALSE(r) << TexteDuResultat(r.Get(), false, QStringLiteral("\n")).toStdString();
    EXPECT_EQ(cible.Xi->NbArticles(), 50u);
    EXPECT_EQ(cible.Xi->DernierIdent(), 500u);
    TypeArticleEssai a;
    ASSERT_TRUE(cible.Xi->LireArticle(cible.Xi->ChercherParIdent(120), &a));
    EXPECT_EQ(a.Nom, QStringLiteral("salle é12"));
    EXPECT_TRUE(cible.Net->EstChargee());
}

TEST(FichierNetBase, EnvoiPartielAnnonceLesArticlesEcrits)
{
    Base source;
    source.Remplir(3);
    source.Net->DefinirEtat(EtatNetBase::EnvoiPartiel);
    source.Net->Table()->AjouterIdentEnvoiPartiel(20);
    source.Net->Table()->AjouterIdentEnvoiPartiel(999); // no such article
    const QByteArray o = source.Flux();
    Base cible;
    Ref<IResultat> r = LireFlux(cible, o);
    EXPECT_FALSE(r);
    EXPECT_EQ(cible.Xi->NbArticles(), 1u);
}

TEST(FichierNetBase, EntreesNonEcritesEtErreursBornees)
{
    // 1001 articles whose conversion fails: 1000 entries kept.
    Base source;
    source.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    for (int i = 1; i <= 1001; ++i) {
        TypeArticleEssai a;
        a.Ident = Cardinal(i);
        a.Valeur = -1;
        ASSERT_NE(source.Xi->AppliquerCreation(&a), 0u);
    }
    Base cible;
    Ref<IResultat> r = LireFlux(cible, source.Flux());
    ASSERT_TRUE(r);
    Ref<IResultat> table = r;
    while (table && table->GetNombreResultats() == 1)
        table = table->GetResultats().first();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetNombreResultats(), MaxErreursLectureTable);
}

TEST(FichierNetBase, VersionsDEntete)
{
    struct Cas
    {
        std::initializer_list<Cardinal> Version;
        bool Accepte;
    };
    const Cas cas[] = {{{2099, 9, 39, 77}, true}, {{2100, 0, 0, 0}, false}, {{1, 10, 0, 0}, false}, {{1, 0, 40, 0}, false}, {{2026, 1, 0}, false}};
    for (const Cas& c : cas) {
        TMemoryStream m;
        Ref<IBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        f->EcrireWord(2120);
        f->EcrireByte(1);
        f->EcrireByte(4);
        f->EcrireCardinal(4);
        f->EcrireCardinal(1);
        f->EcrireCardinal(0);
        f->EcrireLongInt(Integer(c.Version.size()));
        for (Cardinal n : c.Version)
            f->EcrireCardinal(n);
        const QByteArray zero(48, '\0');
        f->EcrireOctets(zero.constData(), 48);
        m.SetPosition(0);
        TListeNetFormatterClass liste;
        TClass classe = nullptr;
        TypeVersion v;
        Byte produit = 0;
        EXPECT_EQ(liste.LireVersionFormateur(&m, classe, v, produit) == 1, c.Accepte) << c.Version.begin()[0];
    }
}

TEST(FichierNetBase, NombreDeTablesDeLEnteteVerifie)
{
    Base source;
    source.Remplir(2);
    QByteArray o = source.Flux();
    // The count lies right after the version.
    const qsizetype positionNombre = 4 + 12 + 4 + 16;
    for (qint32 faux : {0, 2}) {
        QByteArray altere = o;
        qToLittleEndian<qint32>(faux, altere.data() + positionNombre);
        Base cible;
        EXPECT_THROW(LireFlux(cible, altere), EExceptionNet) << faux;
        EXPECT_FALSE(cible.Net->EstChargee());
    }
}

TEST(FichierNetBase, EntreesHostilesRefuseesSansAllouer)
{
    Base source;
    source.Remplir(5);
    const QByteArray o = source.Flux();
    // Every truncation, and a huge count written over every aligned word.
    for (qsizetype n = 0; n < o.size(); n += 3) {
        Base cible;
        try {
            LireFlux(cible, o.left(n));
        } catch (const EExceptionNet&) {
        }
    }
    for (qsizetype p = 0; p + 4 <= o.size(); p += 1) {
        QByteArray altere = o;
        qToLittleEndian<quint32>(0x7FFFFFF0u, altere.data() + p);
        Base cible;
        try {
            LireFlux(cible, altere);
        } catch (const EExceptionNet&) {
        }
    }
    SUCCEED();
}

TEST(FichierNetBase, FichierEcritPuisRelu)
{
    QTemporaryDir dossier;
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("Ecole.orb"));
    {
        Base source;
        source.Remplir(20);
        source.Net->SetNomFichier(nom, false);
        source.Net->DefinirEtat(EtatNetBase::CreationFichiersPermise);
        source.Net->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, nullptr, nullptr);
        ASSERT_EQ(source.Net->ModeObtenu(), TypeModeOuvertureFichier::GOF_LectureEcriture);
        source.Net->EcrireBaseDansFichiers();
    }
    EXPECT_TRUE(QFile::exists(TFichierReseau::NomFichierVerrou(nom)));
    EXPECT_FALSE(QFile::exists(QDir(dossier.path()).filePath(QStringLiteral("Ecole.tmp"))));
    Base cible;
    Ref<IResultat> r = cible.Net->LireBaseDepuisFichiers(nom);
    EXPECT_FALSE(r);
    EXPECT_EQ(cible.Xi->NbArticles(), 20u);
}

TEST(FichierNetBase, CommandeFinaleTronqueeSignaleeEtBaseGardee)
{
    QTemporaryDir dossier;
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("Ecole.orb"));
    Base source;
    source.Remplir(4);
    const QByteArray o = source.Flux();
    // A whole CMD section, then one whose size runs past the end.
    QByteArray fichier = o + Hex("03 00 00 00 43 4D 44 02 00 00 00 AA BB") + Hex("03 00 00 00 43 4D 44 40 00 00 00 01 02");
    TFichierReseau::EcrireFichierAtomique(nom, fichier.constData(), fichier.size());
    Base cible;
    Ref<IResultat> r = cible.Net->LireBaseDepuisFichiers(nom);
    ASSERT_TRUE(r);
    EXPECT_TRUE(TexteDuResultat(r.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("incomplète")));
    EXPECT_TRUE(cible.Net->EtatDefini(EtatNetBase::ReecritureComplete));
    EXPECT_EQ(cible.Xi->NbArticles(), 4u);
}

TEST(FichierReseau, VerrousEntreDeuxProcessus)
{
    using M = TypeModeOuvertureFichier;
    const M modes[] = {M::GOF_Aucun, M::GOF_LectureSeule, M::GOF_LectureEcriture, M::GOF_LectureEcritureExclusive,
                       M::GOF_LectureSeuleExclusive};
    // Second opener refused? [first][second]
    auto refuse = [](M a, M b) {
        if (a == M::GOF_LectureEcritureExclusive || b == M::GOF_LectureEcritureExclusive)
            return true;
        const bool ecritA = a == M::GOF_LectureEcriture, ecritB = b == M::GOF_LectureEcriture;
        const bool bloqueA = a == M::GOF_Aucun || a == M::GOF_LectureSeuleExclusive;
        const bool bloqueB = b == M::GOF_Aucun || b == M::GOF_LectureSeuleExclusive;
        return (ecritA && (ecritB || bloqueB)) || (ecritB && bloqueA);
    };
    QTemporaryDir dossier;
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("Base.orb"));
    TFichierReseau::EcrireFichierAtomique(nom, "x", 1);
    for (M a : modes)
        for (M b : modes) {
            auto* premier = Nouveau<TFichierReseau>(nom, a, false, false, false);
            const pid_t enfant = ::fork();
            if (enfant == 0) {
                int code = 0;
                try {
                    TFichierReseau second(nom, b, false, false, false);
                } catch (const EFCreateError&) {
                    code = 1;
                }
                ::_exit(code);
            }
            int statut = 0;
            ::waitpid(enfant, &statut, 0);
            EXPECT_EQ(WEXITSTATUS(statut) == 1, refuse(a, b)) << int(a) << " " << int(b);
            Liberer(premier);
        }
}

TEST(FichierReseau, EcrasementDUnFichierTenuLeLaisseEnPlace)
{
    QTemporaryDir dossier;
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("Base.orb"));
    TFichierReseau::EcrireFichierAtomique(nom, "contenu", 7);
    TFichierReseau tenu(nom, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, false, false, false);
    EXPECT_THROW(TFichierReseau(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, true, true, true), EFCreateError);
    EXPECT_EQ(QFileInfo(nom).size(), 7);
}

namespace {

// A file object whose settings section holds one Cardinal.
class TFichierParametresEssai : public TFichierNetBaseEssai
{
    CV_CLASSE(TFichierParametresEssai, TFichierNetBaseEssai)

public:
    using TFichierNetBaseEssai::TFichierNetBaseEssai;
    Ref<IResultat> EcrireParametres(TNetDatabaseFormatter* AFormateur) override
    {
        AFormateur->EcrireCardinal(0xDEADBEEF);
        return {};
    }
    Ref<IResultat> LireParametres(TNetDatabaseFormatter* AFormateur, Int64 ATaille) override
    {
        TailleLue = ATaille;
        AFormateur->LireCardinal(ValeurLue);
        return {};
    }
    Int64 TailleLue = -1;
    Cardinal ValeurLue = 0;
};

class TPersonnalisationParametres : public TPersonnalisationEssai
{
    CV_CLASSE(TPersonnalisationParametres, TPersonnalisationEssai)

public:
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TFichierParametresEssai>(ABase, Extension());
    }
};

} // namespace

// The settings section's size is written once its payload is: here 4 bytes.
TEST(FichierNetBase, SectionDeParametresDoreeAvecSaTaille)
{
    TXiEssai* xi = Nouveau<TXiEssai>();
    auto nouvelle = [&] {
        return Nouveau<TNetBaseEssai>(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationParametres>(),
                                      NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>(), xi, QStringLiteral("SALLE"));
    };
    TNetBaseEssai* source = nouvelle();
    source->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    TMemoryStream m;
    ASSERT_FALSE(source->EcrireBaseDansStream(&m, 0));
    const QByteArray o(static_cast<const char*>(m.Memory()), m.Size());
    const QByteArray param = Hex("05 00 00 00 50 41 52 41 4D  04 00 00 00  EF BE AD DE  04 00 00 00 44 41 54 41");
    const qsizetype debut = 4 + 4 * 3 + 4 + 4 * 4 + 48;
    EXPECT_EQ(o.mid(debut, param.size()).toHex(' '), param.toHex(' '));
    Liberer(source);

    TNetBaseEssai* cible = nouvelle();
    m.SetPosition(0);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    ASSERT_FALSE(cible->LireBaseDepuisStream(f.Get(), 1));
    auto* fichier = static_cast<TFichierParametresEssai*>(ObjetDe(cible->GetFichierNetBase()));
    EXPECT_EQ(fichier->TailleLue, 4);
    EXPECT_EQ(fichier->ValeurLue, 0xDEADBEEFu);
    Liberer(cible);
    Liberer(xi);
}
