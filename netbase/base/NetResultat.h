#pragma once
// Results of refused operations on the articles of a net table. They
// travel between server and client with their class; a creation or
// modification refused by an index (index information given) is a
// cancellation.

#include "core/results/Resultat.h"

namespace RS_NetResultat {
CV_RESOURCESTRING(NetResultat, SArticleInexistant, "Article Inexistant")
CV_RESOURCESTRING(NetResultat, SArticleExisteDeja, "Cet article existe déjà")
CV_RESOURCESTRING(NetResultat, SModificationImpossible, "Modification impossible")
CV_RESOURCESTRING(NetResultat, SSuppressionImpossible, "Suppression impossible")
CV_RESOURCESTRING(NetResultat, SArticleParDefaut, "Le traitement n'est pas autorisé sur un article par défaut")
} // namespace RS_NetResultat

struct IBaseArticleInexistant : virtual IInterface
{
    CV_INTERFACE(IBaseArticleInexistant, IInterface, "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}")
};

// The process-wide debug mode: index refusals then name their index.
bool ModeDebugNetResultat();
void SetModeDebugNetResultat(bool AValeur);

class TResultatBase : public TErreur
{
    CV_CLASSE(TResultatBase, TErreur)

    TResultatBase() = default;
    explicit TResultatBase(const QString& AMessage) : TErreur(AMessage) {}
};

class TResultatBaseOperationTable : public TResultatBase
{
    CV_CLASSE(TResultatBaseOperationTable, TResultatBase)

    TResultatBaseOperationTable() = default;
    explicit TResultatBaseOperationTable(const QString& ANomTable) : FNomTable(ANomTable) {}

    const QString& NomTable() const { return FNomTable; }

protected:
    QString FNomTable;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IBaseArticleInexistant
{
    CV_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
    CV_INTERFACES(TResultatBaseArticleInexistant, IBaseArticleInexistant)

    TResultatBaseArticleInexistant() = default;
    explicit TResultatBaseArticleInexistant(const QString& ANomTable) : TResultatBaseOperationTable(ANomTable) {}

    QString GetMessage() override { return RS_NetResultat::SArticleInexistant.Texte(); }
};

class TResultatBaseInfosIndex : public TResultatBaseOperationTable
{
    CV_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

    TResultatBaseInfosIndex() = default;
    TResultatBaseInfosIndex(const QString& ANomTable, const QString& AInfosIndex)
        : TResultatBaseOperationTable(ANomTable), FInfosIndex(AInfosIndex)
    {
    }

    const QString& InfosIndex() const { return FInfosIndex; }
    Boolean EstAnnulation() override { return !FInfosIndex.isEmpty(); }

    // The framework's fields, then the index information.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    // ATexte, and in debug mode ": index (table)" when index information exists.
    QString AvecSuffixe(const QString& ATexte) const;

    QString FInfosIndex;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex
{
    CV_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

    TResultatBaseCreationImpossible() = default;
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;

    QString GetMessage() override
    {
        return AvecSuffixe(FMessage.isEmpty() ? RS_NetResultat::SArticleExisteDeja.Texte() : FMessage);
    }
    void SetMessage(const QString& AMessage) { FMessage = AMessage; }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex
{
    CV_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

    TResultatBaseModificationImpossible() = default;
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;

    QString GetMessage() override
    {
        return AvecSuffixe(FMessage.isEmpty() ? RS_NetResultat::SModificationImpossible.Texte() : FMessage);
    }
    void SetMessage(const QString& AMessage) { FMessage = AMessage; }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable
{
    CV_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

    TResultatBaseSuppressionImpossible() = default;
    explicit TResultatBaseSuppressionImpossible(const QString& ANomTable) : TResultatBaseOperationTable(ANomTable) {}

    QString GetMessage() override { return RS_NetResultat::SSuppressionImpossible.Texte(); }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable
{
    CV_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

    TResultatBaseArticleParDefaut() = default;
    explicit TResultatBaseArticleParDefaut(const QString& ANomTable) : TResultatBaseOperationTable(ANomTable) {}

    QString GetMessage() override { return RS_NetResultat::SArticleParDefaut.Texte(); }
};

void InitialiserUnite_NetResultat();
