#include "core/xi/XiClientIP.h"

#include "core/containers/Listes.h"

#include <QStringList>

Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B)
{
    const qsizetype n = qMin(A.Numeros.size(), B.Numeros.size());
    for (qsizetype i = 0; i < n; ++i)
        if (A.Numeros.at(i) != B.Numeros.at(i))
            return A.Numeros.at(i) < B.Numeros.at(i) ? -1 : 1;
    if (A.Numeros.size() == B.Numeros.size())
        return 0;
    return A.Numeros.size() < B.Numeros.size() ? -1 : 1;
}

TypeVersion VersionTronquee(const TypeVersion& AVersion, Integer ANombre)
{
    TypeVersion v;
    for (Integer i = 0; i < ANombre; ++i)
        v.Numeros.append(i < AVersion.Numeros.size() ? AVersion.Numeros.at(i) : 0);
    return v;
}

QString TexteVersion(const TypeVersion& AVersion, Integer AMinimum)
{
    QStringList textes;
    for (Cardinal n : AVersion.Numeros)
        textes.append(QString::number(n));
    while (textes.size() < AMinimum)
        textes.append(QStringLiteral("0"));
    return textes.join(u'.');
}

void TXiClientIP::Initialiser()
{
    TXi<TypeClientIP>::Initialiser();
    // Not unique: a repeated identifier from the network must not stop a
    // client from being kept.
    FIndexConnexion = CreerIndex(false, {QStringLiteral("IdentConnexion")});
    FIndexConnexionServeur = CreerIndex(false, {QStringLiteral("IdentConnexionServeur"), QStringLiteral("IdentConnexion")});
    FIndexParent = CreerIndex(false, {QStringLiteral("IdentConnexionParent"), QStringLiteral("IdentConnexion")});
}

Cardinal TXiClientIP::NumeroDeIdentConnexion(Integer AIdentConnexion)
{
    TypeClientIP cle;
    cle.IdentConnexion = AIdentConnexion;
    return FIndexConnexion->ChercherNumero(cle, 0);
}

bool TXiClientIP::LireParIdentConnexion(Integer AIdentConnexion, Cardinal& ANumero, TypeClientIP& AClient)
{
    ANumero = NumeroDeIdentConnexion(AIdentConnexion);
    return TryLire(ANumero, AClient);
}

bool TXiClientIP::LireParIdentConnexionServeur(Integer AIdentConnexionServeur, Cardinal& ANumero, TypeClientIP& AClient)
{
    ViderFenetre(&AClient);
    AClient.IdentConnexionServeur = AIdentConnexionServeur;
    ANumero = FIndexConnexionServeur->ChercherEtLire(AClient, 1);
    return ANumero != 0;
}

TCardinalDynArray TXiClientIP::NumerosConnexionsFilles(Integer AIdentConnexionParent)
{
    TypeClientIP cle;
    cle.IdentConnexionParent = AIdentConnexionParent;
    TypeListeCardinal filles;
    for (TArticle<TypeClientIP>* a : FIndexParent->GetArticles(cle, 1))
        if (a->Enr().IdentConnexion != a->Enr().IdentConnexionParent)
            filles.Append(a->FNumero);
    return filles.Items();
}
