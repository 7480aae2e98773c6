#include "core/object/MetaInfo.h"


TMetaInfo::TMetaInfo(const TGUID& guid, Integer marqueur, const QString& nom)
    : TObjetInterfacableExtensible(TLiberation::ALaDerniereReference), FGuid(guid), FMarqueur(marqueur), FNom(nom)
{
}

Ref<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse()
{
    return TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
}

TMetaInfoClasse::TMetaInfoClasse(TClass classe, const Ref<IMetaInfoClasse>& parent)
    : TMetaInfo(TGUID::Vide(), 0, CleMetaInfo(classe->Nom)), FClasse(classe), FParent(parent)
{
}

// ---------------------------------------------------------------------------

QString CleMetaInfo(const QString& nom)
{
    // One-to-one case mapping per character, as the platform's linguistic
    // upper-casing does for the Latin locales the product ships in.
    QString cle = nom;
    for (QChar& c : cle)
        c = c.toUpper();
    return cle;
}

TListeMetaInfo::~TListeMetaInfo()
{
    qDeleteAll(FAssocStringInterface);
}

QList<Ref<IMetaInfo>>& TListeMetaInfo::ListeDuNom(const QString& nom)
{
    const QString cle = CleMetaInfo(nom);
    auto it = FAssocStringInterface.find(cle);
    if (it == FAssocStringInterface.end())
        it = FAssocStringInterface.insert(cle, new QList<Ref<IMetaInfo>>);
    return **it;
}

Ref<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& autresNoms)
{
    auto it = FAssocGuidInterface.constFind(guid);
    if (it != FAssocGuidInterface.cend())
        return *it;
    Ref<IMetaInfo> info = NouveauRef<IMetaInfo, TMetaInfo>(guid, 1, nom);
    FAssocGuidInterface.insert(guid, info);
    ListeDuNom(nom).append(info);
    for (const QString& autre : autresNoms)
        ListeDuNom(autre).append(info);
    return info;
}

Ref<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass classe)
{
    if (!classe)
        return {};
    for (const Ref<IMetaInfo>& info : ListeDuNom(classe->Nom)) {
        Ref<IMetaInfoClasse> mic = info.Interroger<IMetaInfoClasse>();
        if (mic && mic->GetClasse() == classe)
            return mic;
    }
    Ref<IMetaInfoClasse> parent = GetMetaInfoClasse(classe->Parent);
    Ref<IMetaInfoClasse> info = NouveauRef<IMetaInfoClasse, TMetaInfoClasse>(classe, parent);
    ListeDuNom(classe->Nom).append(info);
    return info;
}

Ref<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const QString& nom) const
{
    // Names come from streams too: a lookup never creates an entry.
    auto it = FAssocStringInterface.constFind(CleMetaInfo(nom));
    if (it == FAssocStringInterface.cend() || (*it)->size() != 1)
        return {};
    return (*it)->first();
}

// ---------------------------------------------------------------------------

namespace {
TListeMetaInfo* gListe = nullptr;
QRecursiveMutex* gSection = nullptr;
} // namespace

TListeMetaInfo* TSingletonMetaInfo::Liste()
{
    if (!gListe) {
        gListe = Nouveau<TListeMetaInfo>();
        gSection = new QRecursiveMutex;
        Enregistrer<TSingletonMetaInfo>();
    }
    return gListe;
}

Ref<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& autresNoms)
{
    return Liste()->GetMetaInfo(guid, nom, autresNoms);
}

Ref<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass classe)
{
    return Liste()->GetMetaInfoClasse(classe);
}

Ref<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString& nom)
{
    return Liste()->GetMetaInfoParNom(nom);
}

void TSingletonMetaInfo::EntrerSectionCritique()
{
    if (gSection)
        gSection->lock();
}

void TSingletonMetaInfo::SortirSectionCritique()
{
    if (gSection)
        gSection->unlock();
}

void TSingletonMetaInfo::Finaliser()
{
    delete gSection;
    gSection = nullptr;
    FreeAndNil(gListe);
}
