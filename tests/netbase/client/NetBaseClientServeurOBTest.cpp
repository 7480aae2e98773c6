#include "netbase/client/NetBaseClientServeurOB.h"

#include "netbase/fichier/NetFormatter.h"

#include "app/core/InformationApplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TDroitEssai : public TObjetInterfacable, public virtual IDroitConversionBase
{
    CV_CLASSE(TDroitEssai, TObjetInterfacable)
    CV_INTERFACES(TDroitEssai, IDroitConversionBase)

public:
    explicit TDroitEssai(bool AAdmin) : TObjetInterfacable(TLiberation::ALaDerniereReference), Admin(AAdmin) {}
    bool AdministrateurEnModification() override { return Admin; }
    bool Admin;
};

void Ecrire(const QString& AChemin, const QByteArray& AOctets)
{
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

QStringList Contenu(const QString& ADossier)
{
    QStringList t;
    QDirIterator it(ADossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile fichier(f);
        fichier.open(QIODevice::ReadOnly);
        t.append(QDir(ADossier).relativeFilePath(f) + u'=' + QString::fromUtf8(fichier.readAll()));
    }
    t.sort();
    return t;
}

} // namespace

TEST(NetBaseClientServeurOB, VersionsAccepteesRefuseesOuConverties)
{
    // The program is version 26.0.0.1; its commercial number of a major
    // version is the major version itself, plus 3 for a file.
    Ref<IInformationApplication> info(Nouveau<TInformationApplication>(QStringLiteral("ORBALIS"), VersionDe({26, 0, 0, 1}), Byte(0)));
    Ref<IDroitConversionBase> admin(Nouveau<TDroitEssai>(true));
    Ref<IDroitConversionBase> autre(Nouveau<TDroitEssai>(false));
    const TClass orb = ClasseDe<TSupFormatterOrbMonoFichier>();
    const TClass ob7 = ClasseDe<TNetDataBaseFormatterOB7>();
    struct Cas
    {
        const char* Nom;
        Integer Herite;
        TClass Classe;
        TypeVersion Version;
        IDroitConversionBase* Droit;
        Integer Attendu;
        const char* Message;
    } cas[] = {
        {"courante", 0, orb, VersionDe({26, 0, 0, 1}), autre.Get(), 1, ""},
        {"R = P : convertie par un administrateur", 0, orb, VersionDe({23, 1}), admin.Get(), 1, ""},
        {"R = P : refusee a un autre", 0, ob7, VersionDe({23, 1}), autre.Get(), -1,
         "Après une mise à jour, seul un administrateur en modification peut convertir une base."},
        {"R = P : refusee sans droit connu", 0, orb, VersionDe({23, 1}), nullptr, -1,
         "Après une mise à jour, seul un administrateur en modification peut convertir une base."},
        {"une version de plus : refusee", 0, orb, VersionDe({22, 9}), admin.Get(), -1,
         "26.0 ne permet pas de relire les bases enregistrées avec la version 22.9. Vous devez d'abord télécharger 25.0 puis ouvrir et "
         "enregistrer votre base."},
        {"majeure 0", 0, orb, VersionDe({0, 5}), autre.Get(), 0, ""},
        {"autre format", 0, nullptr, VersionDe({20}), autre.Get(), 0, ""},
        {"refus herite", -1, orb, VersionDe({27}), admin.Get(), -1, ""},
    };
    for (const Cas& c : cas) {
        Ref<IResultat> r;
        const Integer reponse = TNetBaseClientServeurOB::DeciderVersionFichier(c.Herite, c.Classe, c.Version, Byte(4), info.Get(), c.Droit, r);
        EXPECT_EQ(reponse, c.Attendu) << c.Nom;
        EXPECT_EQ(r ? r->GetMessage() : QString(), QString::fromUtf8(c.Message)) << c.Nom;
    }
}

TEST(NetBaseClientServeurOB, CopieDesFichiersExternes)
{
    QTemporaryDir d;
    const QString source = d.filePath(QStringLiteral("src/Lycee.orb"));
    const QString cible = d.filePath(QStringLiteral("dst/Base.orb"));
    Ecrire(d.filePath(QStringLiteral("src/Lycee/a.txt")), "A");
    Ecrire(d.filePath(QStringLiteral("src/Lycee/sous/b.txt")), "B");
    Ecrire(d.filePath(QStringLiteral("dst/Base/ancien.txt")), "vieux");
    QFile::link(d.filePath(QStringLiteral("dst/Base/ancien.txt")), d.filePath(QStringLiteral("src/Lycee/lien.txt")));

    // Its own file: nothing changes.
    CopierFichiersExternes(cible, cible, nullptr);
    EXPECT_EQ(Contenu(d.filePath(QStringLiteral("dst/Base"))), QStringList{"ancien.txt=vieux"});

    CopierFichiersExternes(source, cible, nullptr);
    EXPECT_EQ(Contenu(d.filePath(QStringLiteral("dst/Base"))), (QStringList{"a.txt=A", "sous/b.txt=B"}));
    EXPECT_EQ(QDir(d.filePath(QStringLiteral("dst"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Base"});
    // The source is untouched; its link was not followed.
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("src/Lycee/sous/b.txt"))).exists());
}
