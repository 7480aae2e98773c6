#include "BaseEssai.h"

namespace {

// What the patches and the post-read step of a read were told, in order.
struct Journal
{
    QStringList Appels;
    bool Applicable = true;
    bool ErreurPatch = false;
};

class TPatcheursEssai : public TObjetInterfacable, public virtual IListePatcheursNetBase
{
    CV_CLASSE(TPatcheursEssai, TObjetInterfacable)
    CV_INTERFACES(TPatcheursEssai, IListePatcheursNetBase)

public:
    explicit TPatcheursEssai(Journal* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    void AppliquerPatcheurs(Ref<IResultat>& AResultat, bool AConvertie) override
    {
        FJournal->Appels.append(AConvertie ? QStringLiteral("patchs convertie") : QStringLiteral("patchs"));
        if (FJournal->ErreurPatch)
            AResultat = Erreur(QStringLiteral("patch raté"));
    }

private:
    Journal* FJournal;
};

class TTraitementEssai : public TObjetInterfacable, public virtual ITraitementPostLecture
{
    CV_CLASSE(TTraitementEssai, TObjetInterfacable)
    CV_INTERFACES(TTraitementEssai, ITraitementPostLecture)

public:
    explicit TTraitementEssai(Journal* AJournal) : TObjetInterfacable(TLiberation::ALaDerniereReference), FJournal(AJournal) {}
    bool EstApplicable(TNetBase*) override { return FJournal->Applicable; }
    Ref<IResultat> Executer(TNetBase*) override
    {
        FJournal->Appels.append(QStringLiteral("post-lecture"));
        return {};
    }

private:
    Journal* FJournal;
};

class TPersonnalisationPatchs : public TPersonnalisationEssai
{
    CV_CLASSE(TPersonnalisationPatchs, TPersonnalisationEssai)

public:
    explicit TPersonnalisationPatchs(Journal* AJournal) : FJournal(AJournal) {}
    Ref<IListePatcheursNetBase> CreerListePatcheurs(TNetBase*) override
    {
        return NouveauRef<IListePatcheursNetBase, TPatcheursEssai>(FJournal);
    }
    Ref<ITraitementPostLecture> CreerTraitementPostLecture(TNetBase*) override
    {
        return NouveauRef<ITraitementPostLecture, TTraitementEssai>(FJournal);
    }

private:
    Journal* FJournal;
};

struct BasePatchee
{
    Journal J;
    TXiEssai* Xi = Nouveau<TXiEssai>();
    TNetBaseEssai* Net = Nouveau<TNetBaseEssai>(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationPatchs>(&J),
                                                NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>(), Xi, QStringLiteral("SALLE"));
    ~BasePatchee()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    Ref<IResultat> Lire(const QByteArray& AOctets)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        return Net->LireBaseDepuisStream(f.Get(), 0);
    }
};

QByteArray BaseDeVersion(const TypeVersion& AVersion)
{
    Base source;
    source.Remplir(2);
    source.Net->SetVersionBase(AVersion, false);
    return source.Flux();
}

} // namespace

TEST(Patchs, ForcesQuandLaLectureConvertitLaBase)
{
    struct Cas
    {
        TypeVersion Version;
        bool ConversionForcee;
        const char* Attendu;
    };
    const Cas cas[] = {
        {VersionDe({2026, 1, 0, 7}), false, "patchs"},
        {VersionDe({2026, 1, 0, 2}), false, "patchs"},
        {VersionDe({2025, 3, 0, 0}), false, "patchs convertie"},
        {VersionDe({2026, 1, 0, 7}), true, "patchs convertie"},
    };
    for (const Cas& c : cas) {
        BasePatchee base;
        if (c.ConversionForcee)
            base.Net->DefinirEtat(EtatNetBase::ConversionForcee);
        EXPECT_FALSE(base.Lire(BaseDeVersion(c.Version)));
        EXPECT_EQ(base.J.Appels, (QStringList{QString::fromUtf8(c.Attendu), QStringLiteral("post-lecture")}))
            << TexteVersion(c.Version).toStdString() << " " << c.ConversionForcee;
        EXPECT_EQ(base.Xi->NbArticles(), 2u);
    }
}

TEST(Patchs, ErreursSousLeurTitreEtEtapeNonApplicableSautee)
{
    BasePatchee base;
    base.J.ErreurPatch = true;
    base.J.Applicable = false;
    Ref<IResultat> r = base.Lire(BaseDeVersion(VersionDe({2026, 1, 0, 7})));
    ASSERT_TRUE(r);
    const QString texte = TexteDuResultat(r.Get(), false, QStringLiteral("\n"));
    EXPECT_TRUE(texte.contains(QStringLiteral("PATCHS CORRECTIFS\n"))) << texte.toStdString();
    EXPECT_GT(texte.indexOf(QStringLiteral("patch raté")), texte.indexOf(QStringLiteral("PATCHS CORRECTIFS")));
    EXPECT_EQ(base.J.Appels, QStringList{QStringLiteral("patchs")});
    // A patch's error never fails the read.
    EXPECT_TRUE(base.Net->EstChargee());
}
