#include "netbase/client/CompactageNetBase.h"
#include "netbase/client/PatcheursNetBase.h"
#include "netbase/client/VerrouillageFichier.h"

#include "app/core/LigneDeCommande.h"
#include "model/ParametresOB_DemiPension.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PatcheursNetBase, ChoixSelonProduitVersionEtConversion)
{
    using P = TypeProduitCalvernSystems;
    using O = TypeOptionApplicationPatch;
    struct Cas
    {
        const char* Nom;
        TypeProduitsPatch Produits;
        TypeVersion Min, Max;
        TypeOptionsApplicationPatch Options;
        // Version of the file, converted, debug, runs.
        TypeVersion Version;
        bool Convertie;
        bool Debug;
        bool Execute;
    } cas[] = {
        {"sans bornes", {P::PCV_OB}, {}, {}, {}, VersionDe({15, 0}), false, false, true},
        {"autre produit", {P::PCV_KRT}, {}, {}, {}, VersionDe({15, 0}), true, true, false},
        {"sans bornes sur conversion, non convertie", {P::PCV_OB}, {}, {}, {O::OAP_SurConversionBase}, VersionDe({15, 0}), false, false, false},
        {"sans bornes sur conversion, convertie", {P::PCV_OB}, {}, {}, {O::OAP_SurConversionBase}, VersionDe({15, 0}), true, false, true},
        {"debug seulement sans debug", {P::PCV_OB}, {}, {}, {O::OAP_DebugSeulement}, VersionDe({15, 0}), false, false, false},
        {"debug seulement avec debug", {P::PCV_OB}, {}, {}, {O::OAP_DebugSeulement}, VersionDe({15, 0}), false, true, true},
        {"maximum, plus ancienne", {P::PCV_OB}, {}, VersionDe({12, 0, 0}), {}, VersionDe({11, 9}), false, false, true},
        {"maximum, egale", {P::PCV_OB}, {}, VersionDe({12, 0, 0}), {}, VersionDe({12, 0, 0}), false, false, false},
        {"maximum, convertie sans option", {P::PCV_OB}, {}, VersionDe({12, 0, 0}), {}, VersionDe({13}), true, false, false},
        {"bornes, convertie avec option", {P::PCV_OB}, VersionDe({10}), VersionDe({12}), {O::OAP_SurConversionBase}, VersionDe({13}), true, false, true},
        {"bornes, minimum inclus", {P::PCV_OB}, VersionDe({10}), VersionDe({12}), {}, VersionDe({10}), false, false, true},
        {"bornes, sous le minimum", {P::PCV_OB}, VersionDe({10}), VersionDe({12}), {O::OAP_SurConversionBase}, VersionDe({9}), false, false, false},
    };
    for (const Cas& c : cas) {
        int executions = 0;
        Ref<IListePatcheursNetBase> l(Nouveau<TListePatcheursNetBase>(nullptr, c.Version, Byte(P::PCV_OB), Byte(0), c.Debug));
        dynamic_cast<TListePatcheursNetBase*>(l.Get())->DeclarerPatcheur(c.Produits, c.Min, c.Max, c.Options, [&] { ++executions; });
        Ref<IResultat> r;
        l->AppliquerPatcheurs(r, c.Convertie);
        EXPECT_EQ(executions, c.Execute ? 1 : 0) << c.Nom;
        EXPECT_FALSE(r) << c.Nom;
    }
}

TEST(CompactageNetBase, SauvegardeEtAbsenceDeBibliotheque)
{
    QTemporaryDir d;
    const QString base = d.filePath(QStringLiteral("X.orb"));
    EXPECT_EQ(TCompactageNetBase::NomFichierSauvegarde(base), d.filePath(QStringLiteral("X_CMD.bak")));
    for (const char* nom : {"X_CMD.bak", "X_CMD1.bak"}) {
        QFile f(d.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(TCompactageNetBase::NomFichierSauvegarde(base), d.filePath(QStringLiteral("X_CMD2.bak")));

    // Candidates: the folder's libraries in name order, then the option's.
    QDir(d.path()).mkdir(QStringLiteral("prog"));
    for (const char* nom : {"libConvBaseB.so", "libConvBaseA.so", "autre.so"}) {
        QFile f(d.filePath(QStringLiteral("prog/") + QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une bibliotheque");
    }
    TLigneDeCommande::DefinirParametres({QStringLiteral("prog"), QStringLiteral("-DllConvBase"), d.filePath(QStringLiteral("prog/autre.so"))});
    Ref<ICompactageNetBase> c(Nouveau<TCompactageNetBase>(VersionDe({2026, 1, 0, 7}), Byte(4), d.filePath(QStringLiteral("prog"))));
    auto* objet = dynamic_cast<TCompactageNetBase*>(c.Get());
    EXPECT_EQ(objet->BibliothequesCandidates(),
              (QStringList{d.filePath(QStringLiteral("prog/libConvBaseA.so")), d.filePath(QStringLiteral("prog/libConvBaseB.so")),
                           d.filePath(QStringLiteral("prog/autre.so"))}));
    // None loads: the read is abandoned with its own message; the file stays.
    {
        QFile f(base);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("base");
    }
    try {
        c->Compacter(base, 4, VersionDe({2023, 2, 1, 9}), nullptr);
        ADD_FAILURE();
    } catch (const EExceptionAbandonLecture& E) {
        EXPECT_EQ(E.Cause(), TypeCauseAbandonLecture::CausePreRenseignee);
        EXPECT_EQ(E.Titre(), QStringLiteral("Ouverture impossible"));
        EXPECT_EQ(E.Message(), QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec "
                                              "2023.2.1.x pour pouvoir l'ouvrir dans 2026.1.0.7."));
    }
    TLigneDeCommande::DefinirParametres({});
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("base"));
}

TEST(VerrouillageFichier, MessagesSelonLEtatDuFichier)
{
    QTemporaryDir d;
    const QString libre = d.filePath(QStringLiteral("libre.orb"));
    const QString lectureSeule = d.filePath(QStringLiteral("ls.orb"));
    const QString absent = d.filePath(QStringLiteral("absent.orb"));
    for (const QString& n : {libre, lectureSeule}) {
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(lectureSeule, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    using M = TypeModeOuvertureFichier;
    struct Cas
    {
        QString Fichier;
        QString Auxiliaire;
        QString Utilisateurs;
    } cas[] = {
        {libre, QStringLiteral("La base %1 est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.").arg(libre),
         QStringLiteral("Le fichier libre.orb est en cours d'utilisation.")},
        {lectureSeule, QStringLiteral("La base %1 est en lecture seule.").arg(lectureSeule), QStringLiteral("Le fichier ls.orb est en lecture seule.")},
        {absent, QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier \"%1\"").arg(absent),
         QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier absent.orb")},
    };
    Ref<IGestionResultatVerrouillageFichier> aux(Nouveau<TGestionnaireResultatVerrouillageFichierAuxiliaire>());
    Ref<IGestionResultatVerrouillageFichier> uti(Nouveau<TGestionnaireResultatVerrouillageFichierUTI>());
    for (const Cas& c : cas) {
        try {
            aux->EchecVerrouillage(nullptr, M::GOF_LectureEcriture, M::GOF_LectureSeule, c.Fichier);
            ADD_FAILURE();
        } catch (const EExceptionVerrouillageFichier& E) {
            EXPECT_EQ(E.Message(), c.Auxiliaire);
        }
        // Silent while a mode remains to be tried.
        EXPECT_NO_THROW(uti->EchecVerrouillage(nullptr, M::GOF_LectureEcriture, M::GOF_LectureSeule, c.Fichier));
        try {
            uti->EchecVerrouillage(nullptr, M::GOF_LectureSeule, M::GOF_Aucun, c.Fichier);
            ADD_FAILURE();
        } catch (const EExceptionVerrouillageFichier& E) {
            EXPECT_EQ(E.Message(), c.Utilisateurs);
        }
    }
}

TEST(DebugNetBase, DernierTexteOublieUneFoisLu)
{
    QTemporaryDir d;
    const QString journal = d.filePath(QStringLiteral("erreurs.txt"));
    TLigneDeCommande::DefinirParametres({QStringLiteral("prog"), QStringLiteral("-logerreurbase"), journal});
    Ref<IDebugNetBase> debug(Nouveau<TDebugNetBase>(false));
    debug->TraiterResultatBase(nullptr);
    EXPECT_EQ(debug->DernierTexteErreur(), QString());
    debug->TraiterResultatBase(Erreur(QStringLiteral("Lecture impossible")).Get());
    TLigneDeCommande::DefinirParametres({});
    EXPECT_EQ(debug->DernierTexteErreur(), QStringLiteral("Lecture impossible"));
    EXPECT_EQ(debug->DernierTexteErreur(), QString());
    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Lecture impossible\r\n"));
    // Neither shown nor logged: nothing remembered.
    debug->TraiterResultatBase(Erreur(QStringLiteral("autre")).Get());
    EXPECT_EQ(debug->DernierTexteErreur(), QString());
}

namespace {
class TBaseXiDemiPension : public TBaseXi
{
    CV_CLASSE(TBaseXiDemiPension, TBaseXi)

public:
    TBaseXiDemiPension() : TBaseXi(1) {}
    TParametresDemiPension* DemiPension = nullptr;

protected:
    void CreerParametres() override
    {
        auto* temps = Nouveau<TParametresTemps>();
        AjouterParametres(temps);
        auto* libelles = Nouveau<TParametresLibelleHeure>(temps);
        AjouterParametres(libelles);
        DemiPension = Nouveau<TParametresDemiPension>(libelles, temps);
        AjouterParametres(DemiPension);
    }
    void CreerTables() override {}
};
} // namespace

TEST(PatcheursNetBase, DemiPensionDesBasesAnterieuresA12)
{
    struct Cas
    {
        TypeVersion Version;
        bool Partitions;
    } cas[] = {{VersionDe({11, 9, 0, 0}), true}, {VersionDe({12, 0, 0}), false}};
    for (const Cas& c : cas) {
        auto* base = Nouveau<TBaseXiDemiPension>();
        ASSERT_TRUE(base->DemiPension);
        base->DemiPension->SetGenresRessources({TypeGenreRessourceEx::ClasseEx});
        Ref<IListePatcheursNetBase> l(Nouveau<TListePatcheursNetBaseOB>(base, c.Version, Byte(TypeProduitCalvernSystems::PCV_OB), Byte(0), false));
        Ref<IResultat> r;
        l->AppliquerPatcheurs(r, true);
        EXPECT_EQ(base->DemiPension->GetGenresRessources().Contient(TypeGenreRessourceEx::PartitionEx), c.Partitions)
            << TexteVersion(c.Version).toStdString();
        l = nullptr;
        Liberer(base);
    }
}
