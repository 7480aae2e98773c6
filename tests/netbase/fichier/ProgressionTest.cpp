// The progress display of the reads and writes of a base: titles, range,
// one step per net data and one more, the endless gauge around the steps
// that cannot count, and the window hidden whichever way a read ends.

#include "BaseEssai.h"

#include "support/ProgressionEnregistree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

struct Dossier
{
    QTemporaryDir Temp;
    QString Nom(const QString& ANom) const { return QDir(Temp.path()).filePath(ANom); }
};

// A base file of AArticles rooms, written by the base of that version.
void EcrireBase(const QString& ANom, int AArticles, const TypeVersion& AVersion = VersionDe({2026, 1, 0, 7}))
{
    Base source;
    source.Remplir(AArticles);
    source.Net->SetVersionBase(AVersion, false);
    const QByteArray o = source.Flux();
    TFichierReseau::EcrireFichierAtomique(ANom, o.constData(), o.size());
}

// The display ended where its range ends, never beyond, and hidden.
void VerifierTermine(const TProgressionEnregistree& AProgression, Integer AMaximum)
{
    EXPECT_EQ(AProgression.Min, 0);
    EXPECT_EQ(AProgression.Max, AMaximum);
    EXPECT_EQ(AProgression.Valeur, AMaximum) << AProgression.Journal.join(u" | ").toStdString();
    EXPECT_LE(AProgression.PlusHaute, AMaximum);
    EXPECT_FALSE(AProgression.Visible);
    EXPECT_EQ(AProgression.Options, TCVPatienceOptions()) << "the options are given back";
}

TEST(ProgressionNetBase, LectureDepuisLesFichiersSelonLaVersion)
{
    Dossier d;
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        bool Forcee;
        QString Titre;
    };
    const QString nom = d.Nom(u"Ecole.orb"_s);
    const Cas cas[] = {
        {"same version", VersionDe({2026, 1, 0, 7}), false, u"Lecture de la base "_s + nom},
        {"same three numbers", VersionDe({2026, 1, 0, 2}), false, u"Lecture de la base "_s + nom},
        {"older file", VersionDe({2025, 3, 0, 0}), false, u"Conversion de la base de 2025.3.0.0 en 2026.1.0.7"_s},
        {"forced conversion", VersionDe({2026, 1, 0, 7}), true, u"Conversion de la base de 2026.1.0.7 en 2026.1.0.7"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EcrireBase(nom, 3, c.Version);
        Base cible;
        if (c.Forcee)
            cible.Net->DefinirEtat(EtatNetBase::ConversionForcee);
        auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
        auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
        ASSERT_FALSE(cible.Net->LireBaseDepuisFichiers(nom, {}, nullptr, nullptr, {}, progression.Get()));
        EXPECT_EQ(cible.Xi->NbArticles(), 3u);
        EXPECT_EQ(p->Lignes(u"Titre="_s), QStringList{u"Titre="_s + c.Titre});
        // One net table: its section, then the read itself; the checks after
        // it under the endless gauge (option word 2).
        EXPECT_TRUE(p->Contient({u"Valeur=0"_s, u"Min=0"_s, u"Max=2"_s, u"Afficher"_s, u"Valeur=0"_s, u"Pas"_s, u"Pas"_s,
                                 u"Options=2"_s, u"Options=0"_s, u"Masquer"_s}))
            << p->Journal.join(u" | ").toStdString();
        EXPECT_EQ(p->Lignes(u"Afficher"_s).size(), 1);
        EXPECT_EQ(p->Journal.last(), u"Masquer"_s);
        VerifierTermine(*p, 2);
    }
}

TEST(ProgressionNetBase, LectureInterrompueMasqueLaFenetre)
{
    Dossier d;
    const QString nom = d.Nom(u"Abimee.orb"_s);
    EcrireBase(nom, 5);
    {
        // The last article cut in half.
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - 6));
    }
    Base cible;
    auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
    EXPECT_THROW(cible.Net->LireBaseDepuisFichiers(nom, {}, nullptr, nullptr, {}, progression.Get()), EExceptionNet);
    EXPECT_EQ(p->Lignes(u"Afficher"_s).size(), 1);
    EXPECT_FALSE(p->Visible);
    EXPECT_EQ(p->Journal.last(), u"Masquer"_s);
}

TEST(ProgressionNetBase, EcritureEtLectureDUnFlux)
{
    Base source;
    source.Remplir(4);
    auto ecriture = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* e = static_cast<TProgressionEnregistree*>(ObjetDe(ecriture));
    TMemoryStream m;
    ASSERT_FALSE(source.Net->EcrireBaseDansStream(&m, 0, ecriture.Get()));
    // A write shows nothing by itself: whoever opened the window shows it.
    EXPECT_EQ(e->Journal, (QStringList{u"Valeur=0"_s, u"Min=0"_s, u"Max=2"_s, u"Pas"_s, u"Pas"_s}));
    VerifierTermine(*e, 2);

    Base cible;
    auto lecture = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* l = static_cast<TProgressionEnregistree*>(ObjetDe(lecture));
    m.SetPosition(0);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    ASSERT_FALSE(cible.Net->LireBaseDepuisStream(f.Get(), 1, lecture.Get()));
    EXPECT_EQ(cible.Xi->NbArticles(), 4u);
    // The received stream brings its own count: the net data and one more.
    EXPECT_EQ(l->Journal, (QStringList{u"Valeur=0"_s, u"Max=2"_s, u"Pas"_s, u"Pas"_s, u"Options=2"_s, u"Options=0"_s}));
    EXPECT_EQ(l->Valeur, l->Max);
}

TEST(ProgressionNetBase, CreationPuisEnregistrement)
{
    Dossier d;
    const QString nom = d.Nom(u"Nouvelle.orb"_s);
    Base base;
    base.Remplir(2);
    auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
    ASSERT_FALSE(base.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture}, nullptr, {}, progression.Get()));
    EXPECT_EQ(p->Lignes(u"Titre="_s), (QStringList{u"Titre=Création de la base "_s + nom, u"Titre=Lecture de la base "_s + nom}));
    // The writes of the creation go without the display; the read back moves it.
    EXPECT_EQ(p->Journal.mid(0, 2), (QStringList{u"Titre=Création de la base "_s + nom, u"Afficher"_s}));
    EXPECT_EQ(p->Journal.last(), u"Masquer"_s);
    VerifierTermine(*p, 2);

    auto enregistrement = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* e = static_cast<TProgressionEnregistree*>(ObjetDe(enregistrement));
    ASSERT_FALSE(base.Net->Enregistrer({}, 2, enregistrement.Get()));
    EXPECT_EQ(e->Lignes(u"Titre="_s),
              (QStringList{u"Titre=Enregistrement base en cours"_s, u"Titre=Enregistrement des paramètres utilisateurs"_s}));
    EXPECT_TRUE(e->Contient({u"Titre=Enregistrement base en cours"_s, u"Valeur=0"_s, u"Max=2"_s, u"Pas"_s, u"Pas"_s}));
    EXPECT_EQ(e->Valeur, 2);
}

TEST(ProgressionNetBase, ParametresUtilisateurLusSousLeurTitre)
{
    Base base;
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        QStringList Titres;
    };
    const Cas cas[] = {
        {"empty stream: the defaults, no read", {}, {}},
        {"a stream to read", "\x01\x02"_ba, {u"Titre=Chargement des paramètres utilisateur"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream m;
        if (!c.Octets.isEmpty())
            m.WriteBuffer(c.Octets.constData(), c.Octets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
        auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
        EXPECT_FALSE(base.Net->LireParametresUtilisateurDepuisFormateur(f.Get(), nullptr, progression.Get()));
        EXPECT_EQ(p->Lignes(u"Titre="_s), c.Titres);
    }
}

TEST(ProgressionNetBase, RelectureAvecConversion)
{
    Dossier d;
    const QString nom = d.Nom(u"Conflit.orb"_s);
    EcrireBase(nom, 3);
    Base cible;
    auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
    p->Options = TCVPatienceOptions{TCVPatienceOption::CVPOAvecInterruption};
    ASSERT_FALSE(cible.Net->LireBaseAvecConversion(nom, {}, nullptr, nullptr, {}, progression.Get()));
    EXPECT_EQ(cible.Xi->NbArticles(), 3u);
    // First pass with its secondary line (option 3 added to the caller's),
    // then the write into memory, then the read back from it.
    EXPECT_TRUE(p->Contient({u"Options=9"_s, u"Titre=Chargement base en cours ..."_s,
                             u"Texte=Détection problèmes. Correction en cours ..."_s, u"Titre=Lecture de la base "_s + nom,
                             u"Afficher"_s, u"Masquer"_s, u"Options=1"_s, u"Titre=Ecriture base en cours ..."_s, u"Afficher"_s,
                             u"Valeur=0"_s, u"Max=2"_s, u"Pas"_s, u"Pas"_s, u"Titre=Chargement base en cours ..."_s, u"Valeur=0"_s,
                             u"Max=2"_s, u"Pas"_s, u"Pas"_s, u"Masquer"_s}))
        << p->Journal.join(u" | ").toStdString();
    EXPECT_FALSE(p->Visible);
    EXPECT_EQ(p->Options, TCVPatienceOptions{TCVPatienceOption::CVPOAvecInterruption});
}

// The compaction of a base that cannot replay its commands shows itself in
// the read's display.
class TCompactageProgression : public TObjetInterfacable, public virtual ICompactageNetBase
{
    CV_CLASSE(TCompactageProgression, TObjetInterfacable)
    CV_INTERFACES(TCompactageProgression, ICompactageNetBase)

public:
    TCompactageProgression() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Compacter(const QString&, Byte, const TypeVersion&, IProgression* AProgression) override
    {
        Recue = AProgression;
        return false;
    }
    IProgression* Recue = nullptr;
};

TEST(ProgressionNetBase, LaCompactageRecoitLAffichage)
{
    Dossier d;
    const QString nom = d.Nom(u"Ancienne.orb"_s);
    Base source;
    source.Remplir(2);
    source.Net->SetVersionBase(VersionDe({2025, 3, 0, 0}), false);
    TMemoryStream commande;
    TNetDatabaseFormatter f(TEncoding::UTF8(), &commande, nullptr);
    f.EcrireCommandes("c");
    const QByteArray o = source.Flux() + QByteArray(static_cast<const char*>(commande.Memory()), commande.Size());
    TFichierReseau::EcrireFichierAtomique(nom, o.constData(), o.size());

    Base cible;
    auto* compactage = Nouveau<TCompactageProgression>();
    cible.Net->SetCompactage(Ref<ICompactageNetBase>(compactage));
    auto progression = NouveauRef<IProgression, TProgressionEnregistree>();
    auto* p = static_cast<TProgressionEnregistree*>(ObjetDe(progression));
    EXPECT_THROW(cible.Net->LireBaseDepuisFichiers(nom, {}, nullptr, nullptr, {}, progression.Get()), EExceptionAbandonLecture);
    EXPECT_EQ(compactage->Recue, progression.Get());
    EXPECT_FALSE(p->Visible);
}

} // namespace
