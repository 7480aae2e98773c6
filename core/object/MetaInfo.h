#pragma once
// The class meta-information registry: every serializable class, interface
// and value type has a meta-information object found by GUID, by name or by
// class. The meta-information of a class carries, as an extension, the
// instanciator that makes an empty object of the class.

#include "core/object/ObjetInterfacable.h"

#include <QRecursiveMutex>

struct IMetaInfoClasse;

struct IMetaInfo : virtual IInterfaceExtensible
{
    CV_INTERFACE(IMetaInfo, IInterfaceExtensible, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
    virtual QString GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo
{
    CV_INTERFACE(IMetaInfoClasse, IMetaInfo, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
    virtual TClass GetClasse() = 0;
    virtual Ref<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface
{
    CV_INTERFACE(IAvecMetaInfoClasse, IInterface, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
    virtual Ref<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface
{
    CV_INTERFACE(ICacheGuid, IInterface, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID& guid) = 0;
    virtual Integer GetMarqueur() = 0;
    virtual void SetMarqueur(Integer marqueur) = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo
{
    CV_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
    CV_INTERFACES(TMetaInfo, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)

    TMetaInfo(const TGUID& guid, Integer marqueur, const QString& nom);

    QString GetNom() override { return FNom; }
    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID& guid) override { FGuid = guid; }
    Integer GetMarqueur() override { return FMarqueur; }
    void SetMarqueur(Integer marqueur) override { FMarqueur = marqueur; }
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
    TGUID FGuid;
    Integer FMarqueur;
    QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse
{
    CV_CLASSE(TMetaInfoClasse, TMetaInfo)
    CV_INTERFACES(TMetaInfoClasse, IMetaInfoClasse)

    TMetaInfoClasse(TClass classe, const Ref<IMetaInfoClasse>& parent);

    TClass GetClasse() override { return FClasse; }
    Ref<IMetaInfoClasse> GetMetaInfoParent() override { return FParent; }

private:
    TClass FClasse;
    Ref<IMetaInfoClasse> FParent;
};

class TListeMetaInfo : public TObject
{
    CV_CLASSE(TListeMetaInfo, TObject)

    TListeMetaInfo() = default;
    ~TListeMetaInfo() override;

    Ref<IMetaInfo> GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& autresNoms = {});
    Ref<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
    Ref<IMetaInfo> GetMetaInfoParNom(const QString& nom) const;

private:
    QList<Ref<IMetaInfo>>& ListeDuNom(const QString& nom);

    QHash<QString, QList<Ref<IMetaInfo>>*> FAssocStringInterface;
    QHash<TGUID, Ref<IMetaInfo>> FAssocGuidInterface;
};

class TSingletonMetaInfo : public TClasseFinalisable
{
public:
    static Ref<IMetaInfo> GetMetaInfo(const TGUID& guid, const QString& nom, const QStringList& autresNoms = {});
    static Ref<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
    static Ref<IMetaInfo> GetMetaInfoParNom(const QString& nom);
    static void EntrerSectionCritique();
    static void SortirSectionCritique();
    static void Finaliser();

private:
    static TListeMetaInfo* Liste();
};

// Holds the registry's critical section for a scope.
class TVerrouMetaInfo
{
public:
    TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
    TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// Name keys: the name in upper case for the user's locale.
QString CleMetaInfo(const QString& nom);
