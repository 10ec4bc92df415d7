// Directed graphs on 0..n-1 by adjacency lists, and their strongly connected
// components (cells).
#ifndef VOREL_UTILITIES_GRAPH_H
#define VOREL_UTILITIES_GRAPH_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "utilities/partition.h"

namespace vorel {
namespace graph {

typedef std::uint64_t Vertex;
typedef std::vector<Vertex> EdgeList;

class OrientedGraph {
  std::vector<EdgeList> d_edges;  // targets of the edges leaving each vertex

 public:
  OrientedGraph() {}
  // n vertices without edges.
  explicit OrientedGraph(std::size_t n) : d_edges(n) {}

  void swap(OrientedGraph& other) { std::swap(*this, other); }

  // The number of vertices.
  std::size_t size() const { return d_edges.size(); }
  const EdgeList& edgeList(Vertex x) const { return d_edges[x]; }
  EdgeList& edgeList(Vertex x) { return d_edges[x]; }
  // Cuts or extends the vertex list; new vertices have no edges.
  void resize(std::size_t n) { d_edges.resize(n); }

  // pi (which must have no classes) := the strongly connected components,
  // numbered in the order the search completes them: every edge between two
  // components goes to the smaller number. Each class is represented by the
  // vertex at which its component was entered. When G is given it is cleared
  // and gets one vertex per class, with edges to the other classes reached
  // (addLinks). Iterative, so deep searches do not exhaust the call stack.
  void cells(partition::Partition& pi, OrientedGraph* G = nullptr) const;

  // Appends one vertex c (c = size() before the call) whose edges go to the
  // classes in pi of all targets in the given lists, without c itself, in
  // increasing order.
  void addLinks(const std::vector<const EdgeList*>& lists, const partition::Partition& pi);

  // Replaces the graph by its reverse; each reversed list is increasing.
  void reverseEdges();

  // Renumbers vertex x as n-1-x (lists are read backwards, so an increasing
  // list stays increasing).
  void reverseNumbering();
};

}  // namespace graph
}  // namespace vorel

#endif
